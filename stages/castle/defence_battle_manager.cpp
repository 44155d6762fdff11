/*
 * Runs a castle battle from timers and two counters. Start finds the player state, derives the
 * monster numbers from the hero's level and schedules the spawns, and each spawned monster passes
 * through SetUpMonster. Hits lower castleCurrentHp and kills raise monsterDieCount; both only
 * refresh their gauge. Update polls these values each frame and settles the outcome, after which
 * EndBookkeeping writes the result to the player state.
 */
#include "stages/castle/defence_battle_manager.h"

#include <algorithm>
#include <string>

#include "combat/enemies/enemy_ai_boss.h"
#include "combat/enemies/enemy_ai_long.h"
#include "combat/enemies/enemy_ai_melee.h"
#include "combat/health/enemy_die_result.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/enemy_spawn.h"
#include "stages/follow_object.h"
#include "stages/props/prop_break.h"

namespace vrpg {

namespace {
void Fill(const Ref<Image>& gauge, float value) {
    if (Image* g = gauge.get()) g->SetFillAmount(value);
}
// A missing point yields a default position, so callers need no null check.
Vector3 At(const Ref<GameObject>& point) { return point ? point->transform().position() : Vector3(); }
}  // namespace

std::pair<int, int> DefenceBattleManager::KindsOf(int monsterSet) {
    static constexpr std::pair<int, int> kSets[kMonsterSets] = {{0, 4},   {4, 8},   {8, 11}, {11, 14},
                                                                {14, 17}, {17, 20}, {20, 23}};
    // The pair is half open: set 2 gives {8, 11}, meaning kinds 8, 9 and 10. The clamp keeps a
    // stored number outside the table from reading past it.
    return kSets[std::clamp(monsterSet, 0, kMonsterSets - 1)];
}

// Without player state the hero counts as level 1, which means three normal monsters and no boss.
int DefenceBattleManager::HeroLevel() const { return pdata ? pdata->currentLevel : 1; }

void DefenceBattleManager::Start() {
    pdata = FindLivePlayer();
    if (GameObject* ui = FindWithTag("UIManager")) uManager = ui->GetComponent<UI_InterFaceManager>();
    // Needs pdata from the lookup above; without it the level would read as 1 and the castle would
    // keep its default HP.
    StateIni();
    PlayerSpawn();
    InvokeRepeating(method::kNormalMonsterSpawn, kFirstWave, kWaveEvery);
    const int level = HeroLevel();
    if (level >= 10) Invoke(method::kBossMonsterSpawn, 50);
    if (level >= 20) Invoke(method::kSecondBossMonsterSpawn, 100);
    // Uses the same method as the level 20 boss, so a level 30 hero meets it twice, after the
    // first boss.
    if (level >= 30) Invoke(method::kSecondBossMonsterSpawn, 150);
}

void DefenceBattleManager::StateIni() {
    const int level = HeroLevel();
    const int a = static_cast<int>(static_cast<float>(level) * 0.5f);
    createLimitAmount = a + 3;
    // The extra over createLimitAmount is the number of bosses Start schedules. Level 25 gives a =
    // 12, so 15 normal monsters plus 2 bosses make 17. The level steps here and in Start must
    // change together, or the kill gauge fills too early or never.
    totalAmount = a + (level <= 9 ? 3 : level <= 19 ? 4 : level <= 29 ? 5 : 6);
    if (PlayerBaseData* p = pdata.get()) {
        // HP comes from the player state, so damage left from an earlier battle carries over.
        castleMaxHp = p->GetCastleData(p->castleLevel).CastleMaxHp;
        castleCurrentHp = p->castleCurrentHp;
    }
    CastleBattleUIUpdateView();
    Fill(gauges[1], KillShare());
    for (auto& fx : fxFire)
        if (fx) fx->SetActive(false);
}

void DefenceBattleManager::PlayerSpawn() {
    if (GameObject* party = playerAllRoot.get(); party && playerSpawnPoint)
        party->transform().SetPosition(At(playerSpawnPoint));
    // The agents are switched on after the move, so navigation starts from the spawn point.
    for (auto& agent : agents)
        if (agent) agent->SetEnabled(true);
}

float DefenceBattleManager::KillShare() const {
    // A total of 0 counts as no progress, which avoids a division by zero and an instant win.
    return totalAmount > 0 ? static_cast<float>(monsterDieCount) / static_cast<float>(totalAmount) : 0.0f;
}

void DefenceBattleManager::FxFireShow() {
    // The fires follow the gauge's fill, not the HP itself; without a gauge the castle counts as
    // whole and nothing burns.
    const float hp = gauges[0] ? gauges[0]->fillAmount() : 1.0f;
    const float below[] = {0.7f, 0.5f, 0.4f};
    // At 450 of 1000 HP the fill is 0.45, which lights the first two fires but not the third.
    for (size_t i = 0; i < fxFire.size() && i < std::size(below); ++i)
        if (hp <= below[i] && fxFire[i] && !fxFire[i]->activeSelf()) fxFire[i]->SetActive(true);
}

void DefenceBattleManager::Update() {
    if (!isDefenceSuccess) FxFireShow();
    // Whichever outcome comes first decides the battle; the other one never runs after it.
    if (castleCurrentHp <= 0 && !isBreaking && !isDefenceSuccess) {
        isBreaking = true;
        if (uManager && pdata) uManager->EventWindowOpen(pdata->GetDescription(kFallen), 0.2f);
        EndBookkeeping();
    }
    // The fall is tested first, so if the last kill and the loss of the last HP land in the same
    // frame, the battle is lost.
    if (KillShare() >= 1 && !isDefenceSuccess && !isBreaking) {
        isDefenceSuccess = true;
        if (uManager && pdata) uManager->CastleDefenceSuccess(pdata->GetDescription(kHeld), 0.1f);
        EndBookkeeping();
        // These stay out, because isDefenceSuccess stops FxFireShow from the next frame on.
        for (auto& fx : fxFire)
            if (fx) fx->SetActive(false);
    }
}

void DefenceBattleManager::EndBookkeeping() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // Advances after a win or a loss and wraps, so set 6 is followed by set 0. The outcome flags
    // in Update keep this to one step per battle.
    p->castleSelectMonster = (p->castleSelectMonster + 1) % kMonsterSets;
    p->castleCurrentHp = std::max(0, castleCurrentHp);
}

void DefenceBattleManager::SetUpMonster(GameObject& monster, GameObject* castlePoint, float hpValue,
                                        int level) {
    const std::string questId = kQuestId;
    // Spawners draw levels relative to the hero's and can go below 1: a level 3 hero draws -2 to
    // 2, so the floor is applied here.
    SetUpEnemy(monster, {std::max(1, level), hpValue, &questId, true});
    if (auto* record = monster.GetComponentInChildren<EnemyDieResult>(true)) {
        record->castleTarget = castlePoint;
        record->isCastleBattle = true;
    }
    // Each lookup may find nothing, so a monster receives just the settings for the parts it has.
    if (auto* melee = monster.GetComponentInChildren<EnemyAI_Melee>(true)) melee->chaseRadius = kChaseRadius;
    if (auto* ranged = monster.GetComponentInChildren<EnemyAI_Long>(true))
        ranged->attackRadius = kChaseRadius;
    if (auto* boss = monster.GetComponentInChildren<EnemyAI_Boss>(true)) {
        boss->chaseRadius = kChaseRadius;
        boss->skillAttackRadius = kBossSkillRadius;
    }
    if (auto* follow = monster.GetComponentInChildren<FollowObject>(true)) follow->isDefence = true;
}

void DefenceBattleManager::NormalMonsterSpawn() {
    // The timer keeps repeating after the limit is reached, and this check makes those calls do
    // nothing. The empty checks also protect the remainders below from dividing by zero.
    if (limitCount >= createLimitAmount || monsterSpawnPoint.empty() || castleTarget.empty()) return;
    const auto [first, end] = KindsOf(pdata ? pdata->castleSelectMonster : 0);
    indexLength = Random::Range(first, end);
    if (indexLength >= static_cast<int>(normalMonsters.size()) || !normalMonsters[indexLength]) {
        Log::Error("CastleFront has no monster of kind " + std::to_string(indexLength));
        // Leaves before the counters move, so a missing kind uses up no place in the limit and the
        // next tick draws again.
        return;
    }
    GameObject* monster =
        SpawnWithAgent(normalMonsters[static_cast<size_t>(indexLength)],
                       At(monsterSpawnPoint[static_cast<size_t>(spawnpointNumber)]), Quaternion::identity());
    const int level = HeroLevel();
    SetUpMonster(*monster, castleTarget[static_cast<size_t>(targetNumber)].get(), 1,
                 Random::Range(level - 5, level));
    // Spawn points and castle points rotate separately: with 3 and 2 of them the pairs run 0-0,
    // 1-1, 2-0, 0-1.
    spawnpointNumber = (spawnpointNumber + 1) % static_cast<int>(monsterSpawnPoint.size());
    targetNumber = (targetNumber + 1) % static_cast<int>(castleTarget.size());
    ++limitCount;
}

void DefenceBattleManager::BossMonsterSpawn() {
    const size_t set = static_cast<size_t>(pdata ? pdata->castleSelectMonster : 0);
    // Bosses head for castle point 2, so at least three points must exist.
    if (set >= bossMonsters.size() || !bossMonsters[set] || castleTarget.size() < 3) return;
    GameObject* boss = SpawnWithAgent(bossMonsters[set], At(bossSpawnPoint), Quaternion::identity());
    const int level = HeroLevel();
    SetUpMonster(*boss, castleTarget[2].get(), 2, Random::Range(level - 5, level));
}

void DefenceBattleManager::SecondBossMonsterSpawn() {
    if (SecondbossMonsters.empty() || castleTarget.size() < 3) return;
    const Prefab& kind = SecondbossMonsters[static_cast<size_t>(
        Random::Range(0, static_cast<int>(SecondbossMonsters.size())))];
    if (!kind) return;
    GameObject* boss = SpawnWithAgent(kind, At(bossSpawnPoint), Quaternion::identity());
    const int level = HeroLevel();
    // The upper end is exclusive: a level 30 hero gets a boss of level 28 to 32, while the first
    // boss stays below the hero's level.
    SetUpMonster(*boss, castleTarget[2].get(), 2, Random::Range(level - 2, level + 3));
}

void DefenceBattleManager::CastleLimitNumberCalcu() {
    // Only counts the kill; the win itself is noticed by Update.
    ++monsterDieCount;
    Fill(gauges[1], KillShare());
}

void DefenceBattleManager::OnCastleHit(int damage) {
    // Stops at 0, the value Update reads as a fallen castle.
    castleCurrentHp = std::max(0, castleCurrentHp - damage);
    CastleBattleUIUpdateView();
}

void DefenceBattleManager::CastleBattleUIUpdateView() {
    // A maximum of 0 shows an empty gauge instead of dividing by it.
    Fill(gauges[0], castleCurrentHp <= 0 || castleMaxHp <= 0
                        ? 0.0f
                        : static_cast<float>(castleCurrentHp) / static_cast<float>(castleMaxHp));
    if (Text* t = defenceText.get(); t && pdata)
        t->text = pdata->GetDescription(kHpLine) + " " + std::to_string(castleCurrentHp) + " / " +
                  std::to_string(castleMaxHp);
}

}  // namespace vrpg
