/*
 * Each frame of a living hero runs in a fixed order in Update: attack step, guard and knock-down,
 * enemy search, clip choice, debuff views, then speed. Start must come first, since it fetches the
 * managers, the animation and the ally state that the steps read. NormalAttackStep and
 * SpecialChainStep share coolTime, isStart, isFinish and isAttack and are kept apart by isSpecial.
 * EnemySearch fills the enemies list and picks the target that the next frame's attack step uses.
 * IsMoveProcess comes from outside and wipes target and attack flags, so steering breaks off
 * whatever was under way.
 */
#include "combat/party/battle_player.h"

#include <limits>

#include "combat/health/armor_bonus.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/attack_state.h"
#include "core/equipment/equipment_manager.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/hud/ui_special_attack_manager.h"

namespace vrpg {

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void BattlePlayer::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (stunHardMesh) stunHardMesh->SetActive(false);
    if (stunCurseMesh) stunCurseMesh->SetActive(false);
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        uiManager = ui->GetComponent<UI_SpecialAttackManager>();
        iManager = ui->GetComponent<UI_InterFaceManager>();
        eManager = ui->GetComponent<Equipment_Manager>();
    }
    // Without a mounting component (a test stage) the hero keeps the body its template carries.
    if (eManager && pdata) {
        // Mounting comes before the Body() lookup below, so that the animation is taken from the
        // mounted body and not from the one it replaces.
        eManager->MountingCharacter(pdata->smithy_SelectArmor);
        eManager->MountingWeapon(pdata->currentWeaponType, pdata->currentWeaponIndex);
        eManager->MountingShield(pdata->currentShieldIndex);
    }
    playerAgent = GetComponent<NavMeshAgent>();
    if (GameObject* body = Body()) ani = body->GetComponentInChildren<Animation>(true);
    // Falls back to the whole hierarchy when there is no mounted body or it carries no Animation.
    // If this finds none either, ani stays null and the clip code does nothing.
    if (!ani) ani = GetComponentInChildren<Animation>(true);
    allyState = GetComponent<BattleAllyState>();
    if (ani) {
        if (AnimationState* s = ani->State("AttackIdle")) s->speed = 1.2f;
        if (AnimationState* s = ani->State("DefenceHit")) s->layer = 2;
    }
    DealNormalSlots();
    speed = armor_bonus::RunSpeed(pdata ? pdata->smithy_SelectArmor : 0, true);
}

// Draws a swing for each filled slot on its own, so the same clip may come up twice or three times
// in a round. Runs once in Start and again when NormalAttackStep has gone through all the slots.
void BattlePlayer::DealNormalSlots() {
    static const char* const kSwings[] = {"Attack01", "Attack02", "Attack03"};
    RandomStream& random = Engine::Current()->random();
    for (Ref<AttackState>& slot : normalAttackState) {
        if (!slot) continue;
        slot->attackName = kSwings[random.Range(0, 3)];
        slot->propety = 0;
    }
}

// A body marked for destruction can still be among the children beside its replacement, so it is
// passed over. Activity is not tested, which lets DebuffViews find a body it has hidden and show
// it again.
GameObject* BattlePlayer::Body() const {
    for (Transform* child : transform().children())
        if (child->gameObject().name() == kPlayerMeshName && !child->gameObject().destroyPending())
            return &child->gameObject();
    return nullptr;
}

EnemyDieResult* BattlePlayer::TargetRecord() const {
    return targetEnemy ? targetEnemy->GetComponent<EnemyDieResult>() : nullptr;
}

// Gives null for an index past the end and also for an entry whose enemy is gone, so callers must
// test the result even below LeaderFoeCount().
GameObject* BattlePlayer::LeaderFoe(size_t index) const {
    if (index >= enemies.size() || !enemies[index]) return nullptr;
    return &enemies[index]->gameObject();
}

bool BattlePlayer::LeaderDead() const { return allyState && allyState->isDie; }

bool BattlePlayer::LeaderGuarding() const { return allyState && allyState->isShield; }

bool BattlePlayer::AnyPlaying(const std::string& clip) const { return ani && ani->IsPlaying(clip); }

void BattlePlayer::CrossFade(const char* clip) {
    if (ani && ani->State(clip)) ani->CrossFade(clip);
}

// Turns a fraction of the remaining angle, with height ignored so the hero stays upright. With
// factor deltaTime x 20, a frame of 0.02 s covers 0.4 of what is left. A target straight above or
// below gives no direction and leaves the rotation alone.
void BattlePlayer::TurnToward(const GameObject& target, float factor) {
    Vector3 to = Flat(target.transform().position() - transform().position());
    if (to.sqrMagnitude() == 0) return;
    transform().SetRotation(Quaternion::Slerp(transform().rotation(), Quaternion::LookRotation(to), factor));
}

void BattlePlayer::Update() {
    const bool dead = allyState && allyState->isDie;
    if (!dead) {
        const bool down = allyState && allyState->isDown;
        const bool guard = allyState && allyState->isShield;
        // Cleared each frame before the test, so that losing the target also ends the in-range
        // state.
        isAttackRangeIn = false;
        if (targetEnemy) {
            enemyDistance = Vector3::Distance(targetEnemy->transform().position(), transform().position());
            isAttackRangeIn = enemyDistance < attackRange;
            if (isAttackRangeIn && !isSpecial && !guard && !down) NormalAttackStep();
        }
        // The count is passed by reference: the chain step lowers the UI manager's own
        // activeSkillCount. The gauge is emptied here once the step reports the end.
        if (isSpecial && !down && uiManager && SpecialChainStep(uiManager->activeSkillCount))
            uiManager->SpecialAttackInitialization();
        GuardAndDownStep();
        EnemySearch();
        ChooseClip();
        // Starts at 2 so that the healing and recovery effects at 0 and 1 keep running through a
        // knock-down.
        if (allyState && allyState->isDown)
            for (size_t i = 2; i < playerFxs.size(); ++i)
                if (playerFxs[i]) playerFxs[i]->SetActive(false);
        DebuffViews();
        if (!isSpecial) {
            if (isSlow)
                speed = 3;
            else if (isHard)
                speed = 0;
            else
                speed = armor_bonus::RunSpeed(pdata ? pdata->smithy_SelectArmor : 0, false);
        }
        // Comes after ChooseClip and replaces the AttackIdle it picks for a target out of reach.
        // The range flag was set before EnemySearch, so a target found in this frame also gets
        // Idle until the next one.
        if (targetEnemy && !isAttackRangeIn) CrossFade("Idle");
        return;
    }
    if (ani && ani->State("Die")) ani->Play("Die");
}

// Turns to the target, starts the slot's swing when coolTime is up and moves to the next slot once
// the clip has stopped. A target without a record counts as alive.
void BattlePlayer::NormalAttackStep() {
    EnemyDieResult* foe = TargetRecord();
    if (!targetEnemy || (foe && foe->isDie)) return;
    TurnToward(*targetEnemy, Time::deltaTime() * 20);
    if (normalAttackState.empty() || !ani) return;
    // Keeps the index within the list in case there are fewer slots than the stored count expects.
    normalAttackCount = std::min(normalAttackCount, static_cast<int>(normalAttackState.size()) - 1);
    Ref<AttackState>& slot = normalAttackState[normalAttackCount];
    if (!slot) return;
    coolTime += Time::deltaTime();
    // With attackTime 0.5 and frames of 0.25 s, the second step starts the clip and the timer
    // begins again at 0.
    if (coolTime >= attackTime) {
        coolTime = 0;
        if (ani->State(slot->attackName)) ani->Play(slot->attackName, PlayMode::StopAll);
    }
    if (ani->IsPlaying(slot->attackName)) {
        isStart = true;
        isFinish = false;
        isAttack = true;
        return;
    }
    isAttack = false;
    // isStart says the clip was seen playing, so this runs once, on the first step after it stops.
    // With three slots the count goes 0, 1, 2 and back to 0, where new swings are dealt.
    if (isStart && !isFinish) {
        isStart = false;
        isFinish = true;
        if (++normalAttackCount >= static_cast<int>(normalAttackState.size())) {
            normalAttackCount = 0;
            DealNormalSlots();
        }
    }
}

bool BattlePlayer::SpecialChainStep(int& activeSkillCount) {
    // The count is one-based: 3 plays slot 2. It is checked before the slot is indexed.
    if (activeSkillCount < 1 || activeSkillCount > static_cast<int>(SpecialAttackState.size()) ||
        !SpecialAttackState[activeSkillCount - 1] || !ani) {
        // The gauge drained (or no slot is open): there is no clip to play, so the chain ends.
        activeSkillCount = 0;
        coolTime = 0;
        isSpecial = isStart = isAttack = false;
        isFinish = true;
        return true;
    }
    coolTime += Time::deltaTime();
    const std::string& clip = SpecialAttackState[activeSkillCount - 1]->attackName;
    AnimationState* state = ani->State(clip);
    // The clip is requested on each step until coolTime reaches its length, and the hero keeps
    // facing the target meanwhile.
    if (state && coolTime < state->length()) {
        if (targetEnemy) MoveUtill::RotateToDirBust(transform(), targetEnemy->transform());
        ani->Play(clip, PlayMode::StopAll);
    }
    if (ani->IsPlaying(clip)) {
        isStart = true;
        isFinish = false;
        isAttack = true;
        return false;
    }
    if (isStart && !isFinish) {
        isStart = false;
        isFinish = true;
        // Starting from 3, the clips of slots 2, 1 and 0 play in turn. The count then reaches 0,
        // which equals specialAttackCount, and the chain ends. Resetting coolTime gives the next
        // clip its full length.
        activeSkillCount -= 1;
        coolTime = 0;
        if (activeSkillCount <= specialAttackCount) {
            isSpecial = false;
            return true;
        }
    }
    return false;
}

void BattlePlayer::GuardAndDownStep() {
    if (!allyState) return;
    if (allyState->isShield) {
        if (targetEnemy) TurnToward(*targetEnemy, Time::deltaTime() * 30);
        if (allyState->isShieldHit) {
            // The hit flag is used up here, so one blocked blow starts the reaction once and later
            // frames go back to Defence.
            allyState->isShieldHit = false;
            CrossFade("DefenceHit");
        } else {
            isAttack = false;
            CrossFade("Defence");
        }
        if (AnyPlaying("DefenceHit") && (allyState->shieldHitState == 0 || allyState->shieldHitState == 1) &&
            allyState->hitShieldTarget) {
            // Despite its name this vector points at the attacker; the negative factor below turns
            // it into a push back. The push grows with distance: 2 units apart and a 0.02 s frame
            // give 2 x 1.5 x 0.02 = 0.06 units.
            Vector3 away = Flat(allyState->hitShieldTarget->transform().position() - transform().position());
            if (away.sqrMagnitude() != 0) TurnToward(*allyState->hitShieldTarget, Time::deltaTime() * 30);
            if (playerAgent && playerAgent->isActiveAndEnabled())
                playerAgent->Move(away * (-1.5f * Time::deltaTime()));
        }
    }
    if (allyState->isDown) {
        // A knock-down breaks off a running special: the shared attack state is reset and the
        // gauge emptied, so the chain does not resume when the hero gets up.
        if (uiManager && uiManager->isSpecialAttackOn) {
            coolTime = 0;
            isAttack = isSpecial = isStart = false;
            isFinish = true;
            specialAttackCount = 0;
            uiManager->SpecialAttackInitialization();
        }
        isAttack = false;
        CrossFade("Down");
    }
}

// Adds newcomers, drops leavers, then picks a target if there is none. Distances are compared
// squared, so searchRange 10 is tested against 100.
void BattlePlayer::EnemySearch() {
    const Vector3 here = transform().position();
    const float searchSqr = searchRange * searchRange;
    bool added = false;
    for (GameObject* object : FindGameObjectsWithTag(kEnemyTag)) {
        auto* record = object->GetComponent<EnemyDieResult>();
        // isFind marks an enemy that is already listed and keeps it from being added again on the
        // next frame.
        if (!record || record->isFind || !record->gameObject().activeInHierarchy()) continue;
        if ((object->transform().position() - here).sqrMagnitude() < searchSqr) {
            enemies.push_back(record);
            added = true;
        }
    }
    if (added)
        for (Ref<EnemyDieResult>& e : enemies)
            if (e) e->isFind = true;
    // Leavers: out of range, dying, or gone altogether.
    for (size_t i = 0; i < enemies.size();) {
        EnemyDieResult* e = enemies[i].get();
        // A dying enemy leaves with isFind still set, so the search above does not take it up
        // again. One that walked out of range has the flag cleared and can be listed when it
        // returns.
        bool out = !e || e->isDie;
        if (e && !out && e->isFind && (e->transform().position() - here).sqrMagnitude() > searchSqr) {
            e->isFind = false;
            out = true;
        }
        // After an erase the next entry sits at i, so i moves on only when nothing was removed.
        if (out)
            enemies.erase(enemies.begin() + static_cast<long>(i));
        else
            ++i;
    }
    // A target once chosen is kept even if another enemy comes closer, and none is chosen while
    // steering. The loops below use entries without a null test because the pass above has removed
    // the empty ones.
    if (targetEnemy || isMove) return;
    const float attackSqr = attackRange * attackRange;
    bool anyInReach = false;
    for (const Ref<EnemyDieResult>& e : enemies)
        if ((e->transform().position() - here).sqrMagnitude() < attackSqr) anyInReach = true;
    if (!anyInReach) return;
    EnemyDieResult* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<EnemyDieResult>& e : enemies) {
        if (e->isDie) continue;
        float d = (e->transform().position() - here).sqrMagnitude();
        if (d < best) best = d, nearest = e.get();
    }
    if (nearest) targetEnemy = &nearest->gameObject();
}

void BattlePlayer::ChooseClip() {
    // These states start their own clips in the steps before this one, and a cross-fade here would
    // override them.
    const bool busy = isSpecial || isAttack || (allyState && (allyState->isShield || allyState->isDown));
    if (busy) return;
    if (isMove)
        CrossFade("Run");
    else
        CrossFade(targetEnemy ? "AttackIdle" : "Idle");
}

void BattlePlayer::DebuffViews() {
    auto redraw = [this] {
        if (iManager) iManager->ButtonUIChangeView();
    };
    // Acts only when the wanted state differs from the last drawn one, so meshes and buttons are
    // not touched on each frame. The stun mesh and the normal body are switched opposite to each
    // other.
    auto stunBody = [&](bool on, bool& drawn, Ref<GameObject>& mesh) {
        if (on == drawn) return;
        drawn = on;
        if (mesh) mesh->SetActive(on);
        if (GameObject* body = Body()) body->SetActive(!on);
        redraw();
    };
    if (isIllusion != isIllusionCheck) {
        isIllusionCheck = isIllusion;
        redraw();
    }
    stunBody(isHard, isHardCheck, stunHardMesh);
    stunBody(isCurse, isCurseCheck, stunCurseMesh);
}

void BattlePlayer::IsMoveProcess() {
    const bool dead = allyState && allyState->isDie;
    const bool down = allyState && allyState->isDown;
    const bool guard = allyState && allyState->isShield;
    // This sets isMove but does not clear it. A hero already steering therefore runs the resets
    // below even when a new start would be refused.
    if (!dead && !down && !guard && !isHard) isMove = true;
    if (!isMove) return;
    targetEnemy = nullptr;
    isAttack = isSpecial = isStart = isFinish = false;
    if (allyState) allyState->isShield = false;
}

void BattlePlayer::HealingProcess() {
    if (!playerFxs.empty() && playerFxs[0]) playerFxs[0]->SetActive(true);
}

void BattlePlayer::RecorveryProcess() {
    if (playerFxs.size() > 1 && playerFxs[1]) playerFxs[1]->SetActive(true);
}

// Several clips can play at once, for example during a cross-fade; the last one in the order of
// states() wins. The result is empty when nothing plays.
std::string BattlePlayer::GetCurrentPlayingAnimation() const {
    std::string last;
    if (!ani) return last;
    for (const auto& state : ani->states())
        if (ani->IsPlaying(state->name())) last = state->name();
    return last;
}

}  // namespace vrpg
