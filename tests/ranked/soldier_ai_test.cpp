// The ranked soldiers' state machine on a small battle field: the start delay, the nearest
// foe, chasing and attacking, specials and go-arounds, the frozen field while the hero is
// down, the hits with their element factors, and the death that counts a unit off.
#include <gtest/gtest.h>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "engine/animation/animation.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "ranked/hexagon_soldiers.h"
#include "ranked/soldier_damage.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

struct SoldierField : ::testing::Test, testing::BattleStage {
    HexagonBaseData& hexagon = *DataManager::Instance()->_hexagonData;

    SoldierField() {
        BuildHud();
        BuildHero({0, 0, -30});
        hexagon.hexagonUserLevel = 10;
        hexagon.hexagonWeaponAttack = 50;
        pdata->currentWeaponAttack = 50;
        hexagon.hexagonFriendlyProperty.fill(0);
        hexagon.hexagonUserProperty.fill(0);
    }

    // A unit of the player's side that only stands and takes hits.
    BattleAllyState& Dummy(Vector3 at) {
        GameObject* o = NewObject("Dummy");
        o->SetTag("Friendly");
        o->transform().SetPosition(at);
        auto& record = o->AddComponent<BattleAllyState>();
        record.isHexagonBattle = true;
        record.currentHp = record.maxHp = 1000;
        return record;
    }
    // A soldier of either side standing at `at`, facing +z.
    template <class Side>
    Side& Soldier(Vector3 at, int socket = 0) {
        constexpr bool own = std::is_same_v<Side, HexagonFriendlyBattleProcess>;
        GameObject* o = NewObject(own ? "Own" : "Rival");
        o->SetTag(own ? "Friendly" : "Enemy");
        o->transform().SetPosition(at);
        if constexpr (own) {
            o->AddComponent<BattleAllyState>().isHexagonBattle = true;
        } else {
            o->AddComponent<EnemyDieResult>().isHexagonBattleCharacter = true;
        }
        o->AddComponent<NavMeshAgent>();
        auto& ani = NewObject("Model", &o->transform())->AddComponent<Animation>();
        for (const char* loop : {"Idle", "Run"}) ani.AddClip(MakeClip(loop, 1.0f, AnimationWrapMode::Loop));
        for (const char* once : {"Hit", "Die", "Attack01", "Special01", "Special02"})
            ani.AddClip(MakeClip(once, 1.0f));
        Side& s = o->AddComponent<Side>();
        s.socketIndex = socket;
        s.attackRadius = 2;
        s.chaseRadius = 10;
        s.attackValue = 1;
        s.specialAttackName = {"Special01", "Special02"};
        return s;
    }
};

TEST_F(SoldierField, SoldiersWaitTheirStartDelayThenTakeTheNearestFoe) {
    auto& rival = Soldier<HexagonEnemisBattleProcess>({0, 0, 0});
    Dummy({0, 0, 40});
    auto& near = Dummy({0, 0, 3});
    engine.Step();
    EXPECT_GE(rival.delayTime, 1.0f);
    EXPECT_LE(rival.delayTime, 4.0f);
    engine.RunSeconds(0.9f);
    EXPECT_FALSE(rival.isBattleStart);
    EXPECT_EQ(rival.Target(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return rival.isBattleStart; }, 4));
    engine.Step();
    EXPECT_EQ(rival.Target(), &near.gameObject());
}

TEST_F(SoldierField, ATargetInReachButOffTheHeadingIsChasedNotAttacked) {
    auto& rival = Soldier<HexagonEnemisBattleProcess>({0, 0, 0});
    auto& own = Soldier<HexagonFriendlyBattleProcess>({0, 0, 20});
    engine.Step();
    const float off = 1.0f * 3.14159265f / 180.0f;
    own.transform().SetPosition({1.5f * std::sin(off), 0, 1.5f * std::cos(off)});
    rival.isBattleStart = true;
    rival.SetTarget(&own.gameObject());
    engine.Step();
    EXPECT_TRUE(rival.isAreaCheck[1]);
    EXPECT_FALSE(rival.isAreaCheck[2]);
    EXPECT_TRUE(rival.aniName.empty());

    own.transform().SetPosition(rival.transform().position() + rival.transform().forward() * 1.5f);
    engine.Step();
    EXPECT_TRUE(rival.isAreaCheck[2]);
    EXPECT_EQ(rival.aniName, "Attack01");  // the first attack comes at once
    EXPECT_TRUE(rival.isAttackStart);
}

TEST_F(SoldierField, SpecialsAndGoAroundsFollowTheAttackCounts) {
    auto& rival = Soldier<HexagonEnemisBattleProcess>({0, 0, 0});
    rival.GetComponent<NavMeshAgent>()->SetEnabled(false);  // it stands, so its foe stays dead ahead
    engine.Step();
    rival.isBattleStart = true;
    rival.goAroundCountRandomLimit = {5, 6};
    rival.skillCount = 4;
    rival.attackTime = 0;
    auto& own = Dummy(rival.transform().position() + rival.transform().forward() * 1.5f);
    rival.SetTarget(&own.gameObject());
    engine.Step();  // four attacks done: the next one is special
    EXPECT_TRUE(rival.isSpecial);
    EXPECT_GE(rival.skillMaxCount, 4);
    EXPECT_LE(rival.skillMaxCount, 8);
    rival.coolTime = rival.attackTime = 0;
    engine.Step();
    EXPECT_TRUE(rival.aniName == "Special01" || rival.aniName == "Special02") << rival.aniName;
    EXPECT_FALSE(rival.isSpecial);

    rival.goAroundCount = 7;
    ASSERT_TRUE(RunUntil([&] { return rival.isgoAround; }, 2));  // once no attack clip plays
    // 1 s, three re-routes 0.5 s apart, the end 0.5 s after the third.
    EXPECT_FALSE(RunUntil([&] { return !rival.isgoAround; }, 2.4f));
    ASSERT_TRUE(RunUntil([&] { return !rival.isgoAround; }, 0.2f));
    EXPECT_EQ(rival.goAroundCount, 0);
    EXPECT_EQ(rival.goAroundMaxCount, 5);
}

TEST_F(SoldierField, EveryoneStandsIdleWhileTheHeroIsDown) {
    auto& rival = Soldier<HexagonEnemisBattleProcess>({0, 0, 0});
    auto& own = Soldier<HexagonFriendlyBattleProcess>({0, 0, 6});
    engine.Step();
    rival.isBattleStart = own.isBattleStart = true;
    heroState->isDie = true;
    engine.RunSeconds(1);
    EXPECT_EQ(rival.Target(), nullptr);
    EXPECT_EQ(own.Target(), nullptr);
    EXPECT_TRUE(rival.ani->IsPlaying("Idle"));
}

TEST_F(SoldierField, ADeadSoldierEmptiesItsSocketAndCountsOffOnce) {
    hexagon.hexagonUserSockets.fill(0);
    hexagon.hexagonFriendlySockets.fill(1);
    hexagon.hexagonUserTotalCount = 3;
    hexagon.hexagonFriendlyTotalCount = 2;
    auto& rival = Soldier<HexagonEnemisBattleProcess>({0, 0, 0}, 4);
    auto& own = Soldier<HexagonFriendlyBattleProcess>({0, 0, 20}, 7);
    engine.Step();
    rival.SetTarget(&own.gameObject());
    own.SetTarget(&rival.gameObject());
    rival.eResult->currentHp = 0;
    own.hState->currentHp = 0;
    engine.Step();
    engine.Step();
    EXPECT_EQ(hexagon.hexagonUserSockets[4], 5);
    EXPECT_EQ(hexagon.hexagonFriendlySockets[7], 5);
    EXPECT_EQ(hexagon.hexagonUserTotalCount, 2);
    EXPECT_EQ(hexagon.hexagonFriendlyTotalCount, 1);
    EXPECT_EQ(own.Target(), nullptr);  // the rival let go of the soldier it fought
    EXPECT_TRUE(rival.ani->IsPlaying("Die"));
    Ref<GameObject> removed = &rival.gameObject();
    engine.RunSeconds(1.6f);
    EXPECT_EQ(removed.get(), nullptr);  // removed 1.5 s after its death
}

TEST_F(SoldierField, HitsTakeTheElementFactorBetweenSoldiersOnly) {
    struct Case {
        int attacker, defender;
        float factor;
    } cases[] = {{2, 1, 1.5f}, {1, 3, 1.5f}, {3, 2, 1.5f}, {2, 3, 0.5f}, {1, 1, 1.0f},
                 {5, 1, 0.5f}, {5, 5, 1.0f}, {3, 5, 1.5f}, {1, 5, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(soldier_damage::ElementFactor(c.attacker, c.defender), c.factor)
            << c.attacker << " on " << c.defender;

    // A wide hit reaches every unit within 5 units once, the hero without a factor.
    auto& rival = Soldier<HexagonEnemisBattleProcess>({0, 0, -30});
    auto& close = Soldier<HexagonFriendlyBattleProcess>({3, 0, -30});
    auto& far = Soldier<HexagonFriendlyBattleProcess>({0, 0, -24});
    engine.Step();
    const int heroHp = heroState->currentHp, closeHp = close.hState->currentHp, farHp = far.hState->currentHp;
    rival.AttackWideDamage();
    EXPECT_LT(heroState->currentHp, heroHp);
    EXPECT_LT(close.hState->currentHp, closeHp);
    EXPECT_EQ(far.hState->currentHp, farHp);
}

// Levels drawn around a strong opponent's stay inside the level table; a weapon of 0 makes
// no range run backwards.
TEST_F(SoldierField, LevelsAndDamageRollsStayInTheirRanges) {
    hexagon.hexagonUserLevel = 60;
    hexagon.hexagonWeaponAttack = 0;
    auto& own = Soldier<HexagonFriendlyBattleProcess>({0, 0, 0});
    auto& rival = Soldier<HexagonEnemisBattleProcess>({0, 0, 5});
    engine.Step();
    const int rows = static_cast<int>(tables().enemyData.RowCount());
    EXPECT_LE(own.currentLevel, rows);
    EXPECT_GE(own.currentLevel, 1);
    const int n = pdata->GetEnemyData(rival.Level()).NomalDamage;
    for (int i = 0; i < 20; ++i) {
        const int d = rival.CalcuNormalDamageToPlayer();
        EXPECT_GE(d, n + 10);
        EXPECT_LE(d, n + std::max(10, n - 1) + 1);
    }
}

}  // namespace
}  // namespace vrpg
