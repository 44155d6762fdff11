/*
 * Runs the NPC as a small state machine that picks one step per frame. Start looks up the scene
 * objects and draws the quest type, which fixes the quest row and the count to reach. Update then
 * chooses between offering, following and fighting from isQuest and the leader's state, and the
 * steps steer the agent and set the animator's "state". Shots, heals and the end of an attack
 * arrive through the registered methods, not from the steps. Finished targets come in through
 * NPCQuesResult, which pays and starts the clean-up routine at the last one. The steps share
 * coolTime, target and the agent's speed, so each sets what it needs again.
 */
#include "combat/npc/battle_npc.h"

#include <string>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/npc/ui_npc_dialog_manager.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "content/tables/row_ids.h"
#include "core/scene/child_objects.h"
#include "core/scene/geometry.h"
#include "core/scene/method_names.h"
#include "core/scene/move_utill.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/math/saturating.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/projectiles/bullet_npc_parabola.h"
#include "stages/enemy_spawn.h"
#include "stages/point_draw.h"
#include "stages/quests/quest_check_process.h"
#include "stages/quests/quest_group_process.h"
#include "village/villagers/character_motion.h"

namespace vrpg {
namespace {

constexpr float kTurnSpeed = 720;
constexpr float kTalkDistance = 3;
// Less than the talk distance, so a hero who walks up to the NPC comes to rest inside the range
// that keeps the window open.
constexpr float kHeroTalkStop = 2;
// The follow stop is both the agent's stopping distance and the limit between running and
// standing; keep the two equal, or the NPC runs on the spot or slides while idle.
constexpr float kFollowSpeed = 8, kFollowStop = 1;
constexpr float kWanderSpeed = 2, kWanderRadius = 80, kWanderArrived = 0.1f;
constexpr float kCleanUpDelay = 2.5f;
constexpr float kCastHeal = 0.1f;  // the healing cast's share of the hero's maximum HP
// Upper limit of enemies placed for a boss quest, however many quest points the group has.
constexpr int kBossTargets = 3;
constexpr float kBossHp = 5, kTargetHp = 2;

int Motion(CharacterMotion m) { return static_cast<int>(m); }

}  // namespace

// FightStep only turns the NPC and sets the attack motion; the shot, the heal and the end of the
// attack depend on these names being registered.
void BattleNPC::RegisterMethods(MethodTable& t) {
    t.Add(method::kFraneEvent_DamageParabola, &BattleNPC::FraneEvent_DamageParabola);
    t.Add(method::kFraneEvent_DamageStraight, &BattleNPC::FraneEvent_DamageStraight);
    t.Add(method::kFraneEvent_DamageCasting, &BattleNPC::FraneEvent_DamageCasting);
    t.Add(method::kFraneEvent_AttackOffCheck, &BattleNPC::FraneEvent_AttackOffCheck);
}

// The quest flags and targetNameIndex must be set before this runs, since the draw and the count
// are read from them once. Each lookup may fail; the steps check their references before use.
void BattleNPC::Start() {
    leader = FindLeader(side);
    if (GameObject* hero = FindWithTag(side.leaderTag)) {
        bPlayer = hero->GetComponent<BattlePlayer>();
        bState = hero->GetComponent<BattleAllyState>();
    }
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        uManager = ui->GetComponent<UI_InterFaceManager>();
        dMamager = ui->GetComponent<UI_NpcDialogManager>();
        bSound = ui->GetComponent<BattlePlayerSound>();
    }
    if (GameObject* group = FindWithTag(kQuestRootTag)) qProcess = group->GetComponent<QuestGroupProcess>();
    ani = GetComponentInChildren<Animator>(true);
    agent = GetComponent<NavMeshAgent>();
    npcPoint = Find("NPC_Point");
    if (Transform* point = transform().Find("SpeechPoint")) speechPoint = &point->gameObject();
    // The upper bound is exclusive: a hunting NPC draws 0, 1 or 2, the others 0 or 1. The result
    // indexes questPrefabs and targetNameIndex, so it must stay below kQuestTypes.
    questType = gameObject().engine().random().Range(0, ishunting ? 3 : 2);
    // Has to follow the draw, because QuestRow depends on questType.
    if (pdata) questMaxCount = pdata->GetNpcQuestData(QuestRow()).MaxCount;
}

// With targetNameIndex {4, 7, 9} and questType 1 the row is 7. The offer window, the HUD line and
// the reward all go through here, so they agree on one row.
int BattleNPC::QuestRow() const { return targetNameIndex[static_cast<size_t>(questType)]; }

void BattleNPC::SetState(int newState) {
    state = newState;
    if (ani) ani->SetInteger("state", newState);
}

// An accepted NPC fights only while its leader has a target and otherwise follows.
void BattleNPC::Update() {
    AllyLeader* lead = leader.get();
    const bool heroAlive = lead && !lead->LeaderDead();
    if (heroAlive) {
        if (isQuest && lead->LeaderTarget())
            FightStep();
        else if (isQuest)
            FollowStep();
        else
            OfferStep();
    } else if (isQuest) {
        // With the leader dead or gone an accepted NPC still returns to its point and drops its
        // attack, while one not yet accepted neither wanders nor offers.
        FollowStep();
    }
    // Speech bubbles are children of speechPoint, so the quest HUD gives way while one is up and
    // returns when the last is gone. Before acceptance the HUD is left alone.
    if (isQuest && hudRoot && speechPoint) hudRoot->SetActive(LiveChildCount(speechPoint->transform()) == 0);
}

// Without a point the distance is 0, which counts as arrived, so the NPC stands instead of running
// in place.
float BattleNPC::PointDistance() const {
    if (!npcPoint) return 0;
    return MoveUtill::FlatOffset(transform().position(), npcPoint->transform().position()).magnitude();
}

// Speed and stopping distance are set on every call because an attack or a talk leaves the speed
// at 0 and wandering leaves it at 2 with no stopping distance.
void BattleNPC::GoToPoint() {
    if (!agent) return;
    if (npcPoint) agent->SetDestination(npcPoint->transform().position());
    agent->speed = kFollowSpeed;
    agent->stoppingDistance = kFollowStop;
}

// Alternates between keeping to the follow point and an attack on the spot. The timer starts an
// attack, isAttack holds the NPC in it, and FraneEvent_AttackOffCheck or FollowStep releases it.
void BattleNPC::FightStep() {
    // The timer also runs during an attack, so attackTime measures from one start to the next and
    // not from the end of the last attack.
    coolTime += Time::deltaTime();
    if (coolTime >= attackTime) {
        isAttack = true;
        coolTime = 0;
    }
    if (isAttack) {
        if (agent) agent->speed = 0;
        AllyLeader* lead = leader.get();
        // isTarget limits the draw to one per attack; without it the NPC would switch foes every
        // frame. With no foe listed the draw is tried again next frame.
        if (!isTarget && lead && lead->LeaderFoeCount() > 0) {
            isTarget = true;
            RandomStream& random = gameObject().engine().random();
            selectTargetNumber = random.Range(0, static_cast<int>(lead->LeaderFoeCount()));
            target = lead->LeaderFoe(static_cast<size_t>(selectTargetNumber));
        }
        if (target) {
            MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
            SetState(Motion(CharacterMotion::Attack01));
        }
        return;
    }
    GoToPoint();
    if (PointDistance() >= kFollowStop) {
        SetState(Motion(CharacterMotion::Run));
    } else {
        // The last target outlives the attack, so the waiting NPC keeps facing the foe it shot at.
        if (target) MoveUtill::RotateToDir(transform(), target->transform(), kTurnSpeed);
        SetState(Motion(CharacterMotion::AttackIdle));
    }
}

// Clearing the target and both flags cancels an attack cut short when the leader's fight ended; an
// attack event that still arrives then finds no target and fires no shot.
void BattleNPC::FollowStep() {
    target = nullptr;
    isAttack = isTarget = false;
    GoToPoint();
    SetState(Motion(PointDistance() >= kFollowStop ? CharacterMotion::Run : CharacterMotion::Idle));
}

// Runs until the quest is accepted. Near the hero it holds both in a talk, otherwise it closes the
// window and wanders.
void BattleNPC::OfferStep() {
    GameObject* hero = leader.object();
    if (!hero) return;
    distance = Vector3::Distance(transform().position(), hero->transform().position());
    if (distance < kTalkDistance) {
        if (dMamager) dMamager->DialogWindowOn();
        isTalk = true;
        MoveUtill::RotateToDir(transform(), hero->transform(), kTurnSpeed);
        MoveUtill::RotateToDir(hero->transform(), transform(), kTurnSpeed);
        SetState(Motion(CharacterMotion::Idle));
        auto* heroAgent = hero->GetComponent<NavMeshAgent>();
        if (heroAgent) heroAgent->stoppingDistance = kHeroTalkStop;
        if (agent) agent->speed = 0;
        // The hero's path is dropped only on the first frame of an approach. Doing it every frame
        // would cancel each new move order and the player could not walk away; leaving the range
        // arms it again.
        if (!isCheck) {
            isCheck = true;
            if (heroAgent) heroAgent->ResetPath();
        }
        return;
    }
    if (dMamager) dMamager->DialogWindowOff();
    isCheck = false;
    isTalk = false;
    WanderStep();
}

// Uses the same coolTime as FightStep, so time gathered here counts towards the first attack: with
// attackTime 3 and the timer left at 2, that attack starts 1 second into the fight.
void BattleNPC::WanderStep() {
    if (!agent) return;
    agent->speed = kWanderSpeed;
    agent->stoppingDistance = 0;
    coolTime += Time::deltaTime();
    if (coolTime >= attackTime) {
        coolTime = 0;
        const Transform* parent = transform().parent();
        // The parent's position keeps the roaming area fixed; without a parent the area moves
        // along with the NPC.
        const Vector3 center = parent ? parent->position() : transform().position();
        patrolPoint = RandomSpherInPoint(gameObject().engine().random(), kWanderRadius, center);
        agent->SetDestination(patrolPoint);
    }
    SetState(
        Motion(agent->remainingDistance() <= kWanderArrived ? CharacterMotion::Idle : CharacterMotion::Walk));
}

// Called once, on acceptance. Collection and capture quests place one copy at every valid quest
// point; a hunt spawns enemies that are set up for the hero's level.
void BattleNPC::NpcQuestCreate() {
    const Prefab& prefab = questPrefabs[static_cast<size_t>(questType)];
    GameObject* root = FindWithTag(kNpcQuestRootTag);
    if (!prefab || !qProcess || !root) {
        Log::Warning("Field quest NPC: no quest template, spawn group or \"NPCQuestRoot\"; nothing placed");
        return;
    }
    const std::vector<Ref<GameObject>>& points = qProcess->npcQuestPoint;
    // With agentOn the navigation agent is switched on only after the copy stands at its point, so
    // it starts from there.
    auto placeAll = [&](bool agentOn) {
        for (const Ref<GameObject>& point : points) {
            if (!point) continue;
            GameObject* copy = Instantiate(prefab, point->transform().position(), Quaternion::identity(),
                                           &root->transform());
            if (agentOn)
                if (auto* a = copy->GetComponentInChildren<NavMeshAgent>(true)) a->SetEnabled(true);
        }
    };
    if (isCollection) placeAll(false);
    if (isCapture) placeAll(true);
    if (!ishunting) return;
    RandomStream& random = gameObject().engine().random();
    const int heroLevel = pdata ? pdata->currentLevel : 1;
    int placed = 0;
    for (const Ref<GameObject>& point : points) {
        // Only placed enemies count, not points passed. With five points of which the second is
        // empty, a boss quest uses the first, third and fourth and stops at the fifth.
        if (isquestBossPrefab && placed == kBossTargets) break;
        if (!point) continue;
        GameObject* enemy =
            SpawnWithAgent(prefab, point->transform().position(), Quaternion::identity(), &root->transform());
        EnemySetUp setUp;
        setUp.level = LevelAround(random, heroLevel, 2, 2);
        setUp.hpValue = isquestBossPrefab ? kBossHp : kTargetHp;
        setUp.bodyOn = true;
        setUp.npcQuest = true;
        SetUpEnemy(*enemy, setUp);
        ++placed;
    }
}

void BattleNPC::UIUpdateView() {
    if (!pdata) return;
    if (questText)
        questText->text = pdata->GetNpcQuestDescription(QuestRow(), 0) + " " +
                          std::to_string(questCurrentCount) + " / " + std::to_string(questMaxCount);
    // Fill is the finished share: 3 of 12 gives 0.25. The casts keep the division from rounding
    // down to 0, and a count of 0 gives an empty gauge instead of a division by zero.
    if (questGauge)
        questGauge->SetFillAmount(questMaxCount > 0 ? static_cast<float>(questCurrentCount) /
                                                          static_cast<float>(questMaxCount)
                                                    : 0);
}

// What nameIndex means depends on the quest: an enemy index for a hunt, a field-quest row for
// items and animals. The caller must pass the matching kind.
void BattleNPC::NPCQuesResult(int nameIndex) {
    if (!pdata || questCurrentCount >= questMaxCount) return;
    ++questCurrentCount;
    UIUpdateView();
    if (questCurrentCount < questMaxCount) {
        const std::string& name =
            ishunting ? pdata->GetEnemyName(nameIndex) : pdata->GetNpcQuestDescription(nameIndex, 0);
        const int line = ishunting   ? desc::kFieldQuestDefeated
                         : isCapture ? desc::kFieldQuestCaught
                                     : desc::kObtainedWord;
        BubbleSpeechCreate("<color=#FEC544>" + name + "</color> " + pdata->GetDescription(line) + "\r\n" +
                           pdata->GetPickNpcQuesItemDialog());
        return;
    }
    BubbleSpeechCreate(
        pdata->GetDescription(isHighLanguage ? desc::kFieldQuestDoneFormal : desc::kFieldQuestDone));
    if (bSound) bSound->SFXEvent(1);
    // Paid before the clean-up delay, so the reward does not depend on the routine reaching its
    // end.
    PayReward();
    StartRoutine(QuestFinish());
}

// Dereferences pdata unchecked and has no guard against paying twice; NPCQuesResult provides both
// and must stay the way in.
void BattleNPC::PayReward() {
    PlayerBaseData& p = *pdata;
    const NpcQuestList::Param& row = p.GetNpcQuestData(QuestRow());
    AddTo(p.currentGold, row.Reward);
    AddTo(p.currentSpiritExp, row.Exp);
    // The kind comes from table data and indexes the array, so it is checked first. A bad kind
    // costs only that part of the reward; gold, exp and the other kind are still paid.
    if (row.SeedType >= 0 && row.SeedType < static_cast<int>(p.seeds.size()))
        AddTo(p.seeds[static_cast<size_t>(row.SeedType)], row.Seed);
    else
        Log::Error("Field quest row " + std::to_string(QuestRow()) + ": no seed kind " +
                   std::to_string(row.SeedType));
    if (row.GemType >= 0 && row.GemType < static_cast<int>(p.gems.size()))
        AddTo(p.gems[static_cast<size_t>(row.GemType)], row.Gem);
    else
        Log::Error("Field quest row " + std::to_string(QuestRow()) + ": no gem kind " +
                   std::to_string(row.GemType));
}

Routine BattleNPC::QuestFinish() {
    co_await Seconds(kCleanUpDelay);
    if (QuestFinishFx) Instantiate(QuestFinishFx, transform().position(), Quaternion::identity());
    if (GameObject* root = FindWithTag(kNpcQuestRootTag)) {
        if (ishunting) {
            // Hunted enemies are brought to 0 HP instead of being destroyed with the root, and
            // only those marked as belonging to a field quest are touched.
            for (EnemyDieResult* foe : root->GetComponentsInChildren<EnemyDieResult>(true)) {
                auto* quest = foe->GetComponent<QuestCheckProcess>();
                if (quest && quest->isNpcQuest) foe->currentHp = 0;
            }
        } else {
            Destroy(root);
        }
    }
    // Removes the NPC's topmost ancestor, and with it everything else under that object, so
    // nothing may follow this line.
    Destroy(&transform().root().gameObject());
}

// The bubble must be a child of speechPoint, since Update counts those children to hide the HUD.
// It is activated last, when its text is already in place.
void BattleNPC::BubbleSpeechCreate(const std::string& dialog) {
    if (!speechPrefab || !speechPoint) return;
    GameObject* bubble = Instantiate(speechPrefab, &speechPoint->transform());
    bubble->transform().SetLocalPosition(speechPoint->transform().localPosition());
    bubble->transform().SetLocalRotation(speechPoint->transform().localRotation());
    bubble->transform().SetLocalScale(speechPoint->transform().localScale());
    if (auto* text = bubble->GetComponentInChildren<Text>(true)) text->text = dialog;
    bubble->SetActive(true);
}

GameObject* BattleNPC::SpawnShot() {
    if (!BulletPrefab || !attackPoint) return nullptr;
    return Instantiate(BulletPrefab, attackPoint->transform().position(),
                       attackPoint->transform().rotation());
}

void BattleNPC::FraneEvent_DamageStraight() {
    if (target) SpawnShot();
}

// The lobbed shot needs both ends of its arc, so they are handed over right after it is created.
void BattleNPC::FraneEvent_DamageParabola() {
    if (!target) return;
    if (GameObject* shot = SpawnShot())
        if (auto* lob = shot->GetComponentInChildren<Bullet_NPCParabola>(true)) {
            lob->StartPos = attackPoint;
            lob->DestPos = target;
        }
}

// Heals the hero instead of hitting a foe, so it needs no target. A dead hero gets nothing.
void BattleNPC::FraneEvent_DamageCasting() {
    if (!CastingFx || !bState || bState->isDie) return;
    CastingFx->SetActive(true);
    BattleAllyState& hero = *bState;
    // The fraction is cut off: a maximum of 255 gives 25.
    const int heal = static_cast<int>(static_cast<float>(hero.maxHp) * kCastHeal);
    // The saturated sum cannot wrap to a negative value, and the next line caps it at the maximum:
    // 240 plus 25 with a maximum of 255 ends at 255.
    const int healed = AddSaturated(hero.currentHp, heal);
    hero.currentHp = healed > hero.maxHp ? hero.maxHp : healed;
    if (bPlayer && !bPlayer->playerFxs.empty() && bPlayer->playerFxs[0])
        bPlayer->playerFxs[0]->SetActive(true);
    if (uManager) uManager->UIUpdateView();
}

// Ends the attack and frees the draw for the next one. The target itself stays, because FightStep
// still turns the NPC towards it.
void BattleNPC::FraneEvent_AttackOffCheck() { isAttack = isTarget = false; }

}  // namespace vrpg
