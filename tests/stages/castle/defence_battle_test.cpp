// The castle defence in its scene "CastleFront": the waves and bosses by the hero's level,
// the castle's HP taking the monsters' hits, both outcomes with their bookkeeping (the first
// one wins), and the repair bill of a lost castle.
#include <gtest/gtest.h>

#include <set>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "scenes/castle_front_scene.h"
#include "scenes/game_scenes.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/castle/defence_battle_manager.h"
#include "stages/castle/defence_battle_result.h"
#include "stages/quests/quest_check_process.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// Drives the castle defence through its real scene and reads the outcome from the manager, the
// player's saved fields and the UI. Player fields a case needs are set first, then Enter loads the
// scene, finds the manager and runs one frame. From there a test lets time pass, calls the spawn
// methods directly, hits the wall or feeds the kill gauge. Outcomes are read after a further Step,
// since they are settled in a frame and not inside the call that causes them. Player data outlives
// a scene load, so looping tests set it again on each pass.
struct DefenceBattleTest : testing::GameFixture {
    DefenceBattleTest() { RegisterGameScenes(engine.scenes()); }
    Ref<DefenceBattleManager> defence;

    // Level and castle HP must be in the player data before the load, because the battle starts
    // from them. The manager is looked up again on every call, as each load brings a new one. The
    // closing Step runs the first frame, which is enough for a castle entered with 0 HP to fall.
    void Enter(int level, int castleHp = 1000000) {
        player().currentLevel = level;
        player().castleCurrentHp = castleHp;
        engine.LoadSceneNow(kCastleFrontSceneName);
        defence = engine.Find("StageManager")->GetComponent<DefenceBattleManager>();
        engine.Step();
    }
    // The hero out of the monsters' way, so that only the castle is fought over.
    void HeroAway() {
        GameObject* hero = engine.FindWithTag("Player");
        hero->GetComponent<NavMeshAgent>()->Warp({200, 0, 200});
        hero->GetComponent<BattleAllyState>()->isInfinite = true;
    }
    // Monsters (and bosses) sent so far: the bodies stamped with the castle's quest id.
    std::vector<EnemyDieResult*> Monsters() {
        std::vector<EnemyDieResult*> out;
        for (EnemyDieResult* e : engine.FindObjectsOfType<EnemyDieResult>(true))
            if (e->isCastleBattle) out.push_back(e);
        return out;
    }
    int Bosses() {
        int n = 0;
        // A body with both flags set still counts once, since the two are joined to a single bool
        // before being added.
        for (EnemyDieResult* e : Monsters()) n += e->isBoss || e->isMiddleBoss;
        return n;
    }
    // No monster dies here: one stand-alone quest object reports the id "Opening" count times, the
    // same id the spawned monsters carry. The gauge can thus be filled without waiting for the
    // waves or fighting.
    void Kill(int count) {
        GameObject* o = engine.NewObject("CastleKill");
        auto& quest = o->AddComponent<QuestCheckProcess>();
        quest.questId = "Opening";
        for (int i = 0; i < count; ++i) quest.QuestCheck();
    }
    DefenceBattleResult* Bill() { return engine.FindObjectOfType<DefenceBattleResult>(true); }
};

// Level 9 is the last without a boss and level 10 the first with one, so total exceeds normals by
// 0, 1 and 3 in the three cases.
TEST_F(DefenceBattleTest, WavesAndBossesFollowTheHerosLevel) {
    struct Case {
        int level, normals, total;
        std::vector<std::pair<float, int>> bossesBy;  // (seconds, bosses sent by then)
    } cases[] = {
        {9, 7, 7, {{160, 0}}},
        {10, 8, 9, {{49.9f, 0}, {50.1f, 1}, {160, 1}}},
        {30, 18, 21, {{149.9f, 2}, {150.1f, 3}}},  // the normal waves last past 100 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Enter(c.level);
        HeroAway();
        EXPECT_EQ(defence->createLimitAmount, c.normals);
        EXPECT_EQ(defence->totalAmount, c.total);
        // One monster every 6 s from 1 s on.
        engine.RunSeconds(0.95f);
        // The checks sit 0.05 s either side of the first spawn at 1 s, which leaves room for the
        // frame Enter has already run.
        EXPECT_EQ(defence->limitCount, 0);
        engine.RunSeconds(0.1f);
        EXPECT_EQ(defence->limitCount, 1);
        // One monster is out at 1.05 s, so n - 2 more intervals bring the count to n - 1. For
        // level 10 that is 36 s and 7 monsters, and the next 6 s bring the eighth.
        engine.RunSeconds(6.0f * static_cast<float>(c.normals - 2));
        EXPECT_EQ(defence->limitCount, c.normals - 1);
        engine.RunSeconds(6);
        EXPECT_EQ(defence->limitCount, c.normals);
        // The seconds run since Enter: 43.05 for level 10 and 103.05 for level 30.
        float at = 1.05f + 6.0f * static_cast<float>(c.normals - 1);
        for (auto [seconds, bosses] : c.bossesBy) {
            // The times in bossesBy count from the start, so only the difference is run. At level
            // 10 the step to 49.9 takes 6.85 s, and the next takes 0.2 s across the boss's
            // arrival.
            if (seconds > at) engine.RunSeconds(seconds - at);
            at = std::max(at, seconds);
            EXPECT_EQ(Bosses(), bosses) << seconds;
        }
        // Checked again after the long wait: the counter must stop at the limit, and the bodies
        // without bosses must match it.
        EXPECT_EQ(defence->limitCount, c.normals);
        EXPECT_EQ(static_cast<int>(Monsters().size()) - Bosses(), c.normals);
        for (EnemyDieResult* e : Monsters()) {
            EXPECT_EQ(e->GetComponent<QuestCheckProcess>()->questId, "Opening");
            EXPECT_NE(e->castleTarget.get(), nullptr);
            EXPECT_GE(e->currentLevel, 1);
        }
    }
}

TEST_F(DefenceBattleTest, EachMonsterSetSendsItsOwnKindsAndFirstBoss) {
    player().castleSelectMonster = 6;
    Enter(10);
    HeroAway();
    // Spawning is called directly, so no wave timer is involved. The kind is drawn at random,
    // hence a range check over eight draws and not one exact value.
    for (int i = 0; i < 8; ++i) {
        defence->NormalMonsterSpawn();
        EXPECT_GE(defence->indexLength, 20);
        EXPECT_LE(defence->indexLength, 22);
    }
    // Called by hand, this sends the boss at once instead of at about 50 s.
    defence->BossMonsterSpawn();
    ASSERT_EQ(Bosses(), 1);
    for (EnemyDieResult* e : Monsters())
        if (e->isBoss || e->isMiddleBoss) {
            EXPECT_EQ(e->hpValue, 2);
            EXPECT_EQ(e->castleTarget.get(), defence->castleTarget[2].get());
        }
    EXPECT_EQ(DefenceBattleManager::KindsOf(0), (std::pair{0, 4}));
    EXPECT_EQ(DefenceBattleManager::KindsOf(2), (std::pair{8, 11}));
}

TEST_F(DefenceBattleTest, AHitOnTheCastleLowersItsHpOnTheScreen) {
    Enter(10, 100000);
    GameObject* wall = engine.FindWithTag("Castle");
    ASSERT_NE(wall, nullptr);
    std::set<int> lost;
    // Forty hits of at most 19 take no more than 760, far below the 100000 the castle is entered
    // with.
    for (int i = 0; i < 40; ++i) {
        const int before = defence->castleCurrentHp;
        wall->GetComponent<BattleAllyState>()->PlayerDamage(5000, false);
        lost.insert(before - defence->castleCurrentHp);
    }
    // The attacker's damage does not count: at level 10 a hit takes 1 to 19.
    EXPECT_GE(*lost.begin(), 1);
    EXPECT_LE(*lost.rbegin(), 19);
    // No frame runs between the last hit and this check, so the hit itself has to refresh the
    // text.
    EXPECT_EQ(defence->defenceText->text,
              Description(305) + " " + std::to_string(defence->castleCurrentHp) + " / 500");
}

TEST_F(DefenceBattleTest, AllKillsHoldTheCastleAndHideTheBill) {
    player().castleSelectMonster = 6;
    player().quest_ProcessCount = 4;
    player().currentGold = 1000;
    Enter(1, 420);
    // One kill short of the total must leave the battle open, which pins the gauge to totalAmount,
    // bosses included.
    Kill(defence->totalAmount - 1);
    engine.Step();
    EXPECT_FALSE(defence->isDefenceSuccess);
    Kill(1);
    engine.Step();
    EXPECT_TRUE(defence->isDefenceSuccess);
    EXPECT_EQ(player().castleSelectMonster, 0);  // the seven sets come round
    EXPECT_EQ(player().castleCurrentHp, 420);
    EXPECT_EQ(player().quest_ProcessCount, 0);
    EXPECT_EQ(engine.FindWithTag("UIManager")->GetComponent<UI_InterFaceManager>()->dieText->text,
              Description(313));
    // The bill is looked at one frame after the win. It exists then too, but with its window
    // hidden and the gold untouched.
    engine.Step();
    ASSERT_NE(Bill(), nullptr);
    EXPECT_FALSE(Bill()->resultWindow->activeSelf());
    EXPECT_EQ(player().currentGold, 1000);
}

TEST_F(DefenceBattleTest, AFallenCastleChargesItsRepairBillAndStaysFallen) {
    struct Case {
        int gold;
    } cases[] = {{5000}, {100}};
    // The second pass would otherwise start with set 3 and the gold left by the first. The gold of
    // 5000 covers any bill, while 100 covers none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        player().castleSelectMonster = 2;
        player().currentGold = c.gold;
        Enter(20, 0);  // at 0 already: it falls on the first frame
        EXPECT_TRUE(defence->isBreaking);
        EXPECT_EQ(player().castleSelectMonster, 3);
        EXPECT_EQ(player().castleCurrentHp, 0);
        engine.Step();
        DefenceBattleResult* bill = Bill();
        ASSERT_NE(bill, nullptr);
        EXPECT_GE(bill->totalMoney, 410);
        EXPECT_LE(bill->totalMoney, 650);
        EXPECT_EQ(bill->totalMoney, bill->mending + bill->secuity + bill->restore + bill->cost);
        // Gold stops at zero: with 100 in hand even the smallest bill of 410 leaves 0, not -310.
        EXPECT_EQ(player().currentGold, std::max(0, c.gold - bill->totalMoney));
        EXPECT_TRUE(bill->resultWindow->activeSelf());
        EXPECT_EQ(bill->resultText[0]->text, Description(310));
        // The window shows the full bill, even where the hero could pay only part of it.
        EXPECT_EQ(bill->setText[4]->text, "-" + std::to_string(bill->totalMoney));

        // Filling the kill gauge afterwards does not hold a castle already fallen.
        Kill(defence->totalAmount);
        engine.Step();
        EXPECT_FALSE(defence->isDefenceSuccess);
        // Still 3, so the late kills have not moved the monster set on a second time.
        EXPECT_EQ(player().castleSelectMonster, 3);
        EXPECT_EQ(engine.FindWithTag("UIManager")->GetComponent<UI_InterFaceManager>()->dieText->text,
                  Description(312));
    }
}

}  // namespace
}  // namespace vrpg
