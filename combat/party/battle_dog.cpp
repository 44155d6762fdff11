/*
 * Drives the dog between its home point, a foe and a hidden item. Update checks death first, then
 * the leader: without a living leader the dog goes home, without a fight it goes home and searches
 * for items, and otherwise it fights. The attack flags and the timer work together, so that a new
 * cool-down begins only once the dog is back home. GoHome, FightStep and ItemSearch all write the
 * same agent goal, and the last one to run in a frame decides.
 */
#include "combat/party/battle_dog.h"

#include "combat/party/battle_player_sound.h"
#include "content/tables/row_ids.h"
#include "core/scene/hide_object.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "village/villagers/character_motion.h"

namespace vrpg {

namespace {
constexpr float kTurnSpeed = 720;
constexpr float kHomeStop = 1;
constexpr float kSniffHalfAngle = 45;
constexpr float kSniffSpeed = 12;
constexpr int kBarkLow = 11, kBarkHigh = 12;
constexpr float kBubbleSeconds = 2;

int S(CharacterMotion m) { return static_cast<int>(m); }
}  // namespace

// Returns null on a stage without a dog, so callers have to check.
BattleDog* FindStageDog() {
    GameObject* root = Find(BattleDog::kRootName);
    return root ? root->GetComponent<BattleDog>() : nullptr;
}

void BattleDog::Start() {
    leader = FindLeader(side);
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) bSound = ui->GetComponent<BattlePlayerSound>();
    ani = GetComponentInChildren<Animator>(true);
    agent = GetComponent<NavMeshAgent>();
    dogPoint = Find(homePointName);
}

void BattleDog::SetState(int newState) {
    state = newState;
    if (ani) ani->SetInteger("state", newState);
}

// Restores speed and stopping distance along with the goal, since a chase or an item search leaves
// its own values on the agent.
void BattleDog::GoHome() {
    if (!agent) return;
    if (dogPoint) agent->SetDestination(dogPoint->transform().position());
    agent->speed = RunSpeed();
    agent->stoppingDistance = kHomeStop;
}

void BattleDog::IdleOrRun() {
    SetState(agent && agent->remainingDistance() >= kHomeStop ? S(CharacterMotion::Run)
                                                              : S(CharacterMotion::Idle));
    // A fight that ended in mid-attack leaves these set; clearing them lets the timer run again
    // and makes the next attack draw a new foe.
    if (isTimeStop) isTimeStop = isAttack = isTarget = false;
}

void BattleDog::Update() {
    if (isDie) {
        // The dog is deactivated in the same pass, which keeps the effect from being created again
        // each frame.
        if (dieFx) Instantiate(dieFx, transform().position(), Quaternion::identity());
        gameObject().SetActive(false);
        return;
    }
    AllyLeader* lead = leader.get();
    if (!lead || lead->LeaderDead()) {
        target = nullptr;
        if (agent) {
            if (dogPoint) agent->SetDestination(dogPoint->transform().position());
            if (isSlow) agent->speed = 2;
            agent->stoppingDistance = kHomeStop;
        }
        IdleOrRun();
        return;
    }
    // A found item takes precedence over a fight: while isFind is set the dog ignores the leader's
    // target.
    if (!lead->LeaderTarget() || isFind) {
        target = nullptr;
        GoHome();
        IdleOrRun();
        // Has to come after the two calls above, because it replaces their goal and motion when
        // there is an item to go to.
        ItemSearch();
        return;
    }
    FightStep(*lead);
}

// One attack is a chase, a bite in range and the way back. isAttack keeps the dog on the foe, and
// isTimeStop holds the timer until it is home again.
void BattleDog::FightStep(AllyLeader& lead) {
    // Time spent chasing or running back does not count, so a long chase never leads straight into
    // the next attack.
    if (!isTimeStop) coolTime += Time::deltaTime();
    if (coolTime >= attackTime) {
        isAttack = true;
        coolTime = 0;
        isTimeStop = true;
    }
    if (isAttack) {
        // One draw per attack, repeated only while the leader lists no foe.
        if (!isTarget && lead.LeaderFoeCount() > 0) {
            isTarget = true;
            selectTargetNumber =
                Engine::Current()->random().Range(0, static_cast<int>(lead.LeaderFoeCount()));
            target = lead.LeaderFoe(static_cast<size_t>(selectTargetNumber));
        }
        if (target) {
            distance = Vector3::Distance(target->transform().position(), transform().position());
            MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
            if (agent) {
                agent->SetDestination(target->transform().position());
                // The agent stops at the same range that switches from running to attacking, so
                // the dog halts where it can strike.
                agent->stoppingDistance = attackRange;
            }
            SetState(distance < attackRange ? S(CharacterMotion::Attack01) : S(CharacterMotion::Run));
        }
        return;
    }
    GoHome();
    if (agent && agent->remainingDistance() >= kHomeStop) {
        SetState(S(CharacterMotion::Run));
        return;
    }
    if (target) MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
    // Reached only at home and out of an attack; this is where the cool-down starts to count.
    isTimeStop = false;
    SetState(S(CharacterMotion::AttackIdle));
}

// Looks for an item only while none is found or targeted; after that it just keeps leading the dog
// to the one it has.
void BattleDog::ItemSearch() {
    if (!isFind && !targetItem) {
        for (GameObject* item : FindGameObjectsWithTag("HideItem")) {
            const Vector3 local = transform().InverseTransformPoint(item->transform().position());
            distance = Vector3::Distance(item->transform().position(), transform().position());
            if (distance >= findItemRange) continue;
            // Angle from the dog's forward axis in its own space, negative to the left. An item at
            // x 3, z 4 lies at about 37 degrees and is noticed; one at x 4, z 3 lies at about 53
            // and is not.
            const float angle = Mathf::Atan2Deg(local.x, local.z);
            if (angle < -kSniffHalfAngle || angle > kSniffHalfAngle) continue;
            if (speechText && pdata) speechText->text = pdata->GetDescription(desc::kDogFoundLine);
            if (speechBuble) {
                // Set before the bubble is activated, so it starts with the full time.
                if (auto* hide = speechBuble->GetComponent<HideObject>()) hide->hideTime = kBubbleSeconds;
                speechBuble->SetActive(true);
            }
            const int bark = Engine::Current()->random().Range(0, 2);
            if (bSound) bSound->SFXSound(bark == 1 ? kBarkHigh : kBarkLow);
            isFind = true;
            isAttack = false;
            targetItem = item;
            if (agent) {
                agent->speed = isSlow ? 2 : kSniffSpeed;
                agent->stoppingDistance = kHomeStop;
            }
        }
    }
    if (targetItem && agent) {
        agent->SetDestination(targetItem->transform().position());
        // Runs until within the stopping distance of the item, then switches to the Find motion
        // there.
        SetState(agent->remainingDistance() >= kHomeStop ? S(CharacterMotion::Run)
                                                         : S(CharacterMotion::Find));
    }
}

}  // namespace vrpg
