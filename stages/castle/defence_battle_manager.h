#pragma once
// The castle-defence battle on "StageManager" of "CastleFront": the party stands before the
// village castle, one monster marches on it every 6 s up to a number set by the hero's
// level, bosses join at 50, 100 and 150 s from levels 10, 20 and 30, and the castle's HP and
// the kills show on two gauges. Every monster killed (kill gauge full) holds the castle; HP
// at 0 loses it. The first outcome decides the battle; either way the castle's HP goes back
// to the player state and the next battle brings the next of the seven monster sets.
#include <array>
#include <vector>

#include "combat/health/health_listener.h"
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Image;
class NavMeshAgent;
class PlayerBaseData;
class Text;
class UI_InterFaceManager;

class DefenceBattleManager : public Component, public HealthListener {
    VRPG_COMPONENT(DefenceBattleManager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kNormalMonsterSpawn, &DefenceBattleManager::NormalMonsterSpawn);
        t.Add(method::kBossMonsterSpawn, &DefenceBattleManager::BossMonsterSpawn);
        t.Add(method::kSecondBossMonsterSpawn, &DefenceBattleManager::SecondBossMonsterSpawn);
    }
    static constexpr const char* kQuestId = "Opening";
    static constexpr int kMonsterSets = 7;
    static constexpr int kFallen = 312, kHeld = 313, kHpLine = 305;
    static constexpr float kFirstWave = 1, kWaveEvery = 6;
    static constexpr float kChaseRadius = 80, kBossSkillRadius = 4;

    int castleCurrentHp = 1000;
    int castleMaxHp = 1000;
    Ref<GameObject> playerAllRoot;
    std::vector<Prefab> normalMonsters;      // 23 kinds, grouped by monster set
    std::vector<Prefab> bossMonsters;        // the first boss of each monster set
    std::vector<Prefab> SecondbossMonsters;  // the later bosses
    std::vector<Ref<GameObject>> fxFire;     // three fires on the castle
    std::vector<Ref<GameObject>> monsterSpawnPoint;
    Ref<GameObject> bossSpawnPoint;
    Ref<GameObject> playerSpawnPoint;
    std::array<Ref<Image>, 2> gauges;  // [0] castle HP, [1] kills
    Ref<Text> defenceText;
    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<GameObject>> castleTarget;  // points on the castle, in turn; [2] the bosses'
    Ref<PlayerBaseData> pdata;
    Ref<UI_InterFaceManager> uManager;
    int spawnpointNumber = 0;
    int targetNumber = 0;
    int limitCount = 0;
    int indexLength = 0;
    int createLimitAmount = 0;
    int totalAmount = 0;
    bool isBreaking = false;
    bool isDefenceSuccess = false;
    int monsterDieCount = 0;

    void Start() override;
    void Update() override;

    void StateIni();
    void PlayerSpawn();
    void FxFireShow();
    void NormalMonsterSpawn();
    void BossMonsterSpawn();
    void SecondBossMonsterSpawn();
    void CastleBattleUIUpdateView();
    void OnCastleHit(int damage) override;  // the castle's health record took a hit
    void CastleLimitNumberCalcu();

    // The first and one-past-last normal kind of a monster set.
    static std::pair<int, int> KindsOf(int monsterSet);

  private:
    void SetUpMonster(GameObject& monster, GameObject* castlePoint, float hpValue, int level);
    void EndBookkeeping();
    float KillShare() const;
    int HeroLevel() const;
};

}  // namespace vrpg
