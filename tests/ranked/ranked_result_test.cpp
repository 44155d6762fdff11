// The ranked battle's result: the decision, the hero's death with watching on and giving
// up, and the payment by ranking class.
#include "ranked/ranked_result.h"

#include <gtest/gtest.h>

#include "combat/health/battle_ally_state.h"
#include "engine/ui/text.h"
#include "ranked/hexagon_result_manager.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// Worked example for class 3 with loot of 120 gold and 80 exp. A win shows 120 + 500 and 80 + 300,
// and the bonus is 1.4 times the gold and 0.7 times the exp: 868 and 266. A loss shows a fifth of
// the loot, 24 and 16, with bonuses of 33 and 11, since 33.6 and 11.2 are cut down to whole
// numbers. Class 11 gets no bonus.
TEST(RankedResult, ThePaymentFollowsTheClass) {
    struct Case {
        const char* what;
        bool win;
        int lootGold, lootExp, classIndex;
        int shownGold, shownExp, bonusGold, bonusExp;
        int goldChange, expChange;  // against the purse before the battle
    } cases[] = {
        {"class 3 win", true, 120, 80, 3, 620, 380, 868, 266, 120 + 1368, 80 + 566},
        {"class 3 loss", false, 120, 80, 3, 24, 16, 33, 11, 57, 27},
        {"class 10 win, no loot", true, 0, 0, 10, 500, 300, 50, 15, 550, 315},
        {"loss, no loot", false, 0, 0, 5, 0, 0, 0, 0, 0, 0},
        {"class 0 win", true, 0, 0, 0, 500, 300, 1000, 300, 1500, 600},
        {"unknown class", true, 0, 0, 11, 500, 300, 0, 0, 500, 300},
    };
    for (const Case& c : cases) {
        PlayerState p;
        HexagonState h;
        p.currentGold = 1000 + c.lootGold;  // the loot was credited as it was picked up
        p.currentSpiritExp = 2000 + c.lootExp;
        h.hexagonGetTotalGoldAmount = c.lootGold;
        h.hexagonGetTotalExpAmount = c.lootExp;
        h.hexagonClassIndex = c.classIndex;
        h.hexagonWinPoint = 10;
        const RankedReward r = PayRankedResult(c.win, p, h);
        EXPECT_EQ(r.gold, c.shownGold) << c.what;
        EXPECT_EQ(r.exp, c.shownExp) << c.what;
        EXPECT_EQ(r.bonusGold, c.bonusGold) << c.what;
        EXPECT_EQ(r.bonusExp, c.bonusExp) << c.what;
        // The loot is already in the purse. A win adds 500 + 868 = 1368 to the 120 picked up,
        // while a loss takes the loot back and leaves only 24 + 33 = 57.
        EXPECT_EQ(p.currentGold - 1000, c.goldChange) << c.what;
        EXPECT_EQ(p.currentSpiritExp - 2000, c.expChange) << c.what;
        // A win is worth 3 points and a loss still gives 1.
        EXPECT_EQ(h.hexagonWinPoint, c.win ? 13 : 11) << c.what;
        EXPECT_EQ(h.hexagonGetTotalGoldAmount, 0) << c.what;  // settled: the quit dialog takes nothing back
        EXPECT_EQ(h.hexagonGetTotalExpAmount, 0) << c.what;
    }
}

struct ResultTest : testing::GameFixture {
    // This is the shared state that the result manager reads and writes, so the tests steer a
    // battle by changing its counts directly.
    HexagonBaseData& hexagon = *DataManager::Instance()->_hexagonData;
    BattleAllyState* hero = nullptr;
    HexagonResultManager* result = nullptr;
    GameObject* dieWindow = nullptr;
    GameObject* resultWindow = nullptr;
    GameObject* giveUpBar = nullptr;

    ResultTest() {
        GameObject* heroObject = engine.NewObject("Hero");
        heroObject->SetTag("Player");
        hero = &heroObject->AddComponent<BattleAllyState>();
        hero->currentHp = hero->maxHp = 500;
        GameObject* keeper = engine.NewObject(kSpawnManagerName);
        result = &keeper->AddComponent<HexagonResultManager>();
        dieWindow = MakeWindow("DieWindow");
        resultWindow = MakeWindow("ResultWindow");
        giveUpBar = MakeWindow("GiveUp");
        result->playerDieWindow = dieWindow;
        result->resultWindow = resultWindow;
        result->battleGiveupWindow = giveUpBar;
        result->hidePlayer[0] = heroObject;
        for (auto& t : result->scoreText) t = &MakeText("Score");
        for (auto& t : result->setText) t = &MakeText("Set");
        for (auto& t : result->diePlayerWindowText) t = &MakeText("Die");
        for (int i = 0; i < 10; ++i) result->hideWindows.push_back(MakeWindow("Panel"));
        // Class 10 gives a gold bonus of a tenth, and starting at 20 points makes a loss end at 21
        // and a win at 23.
        hexagon.hexagonClassIndex = 10;
        hexagon.hexagonWinPoint = 20;
        player().currentGold = 1000;
    }
    // The counts as the spawner leaves them in the same first frame.
    void Begin(int own, int opponent) {
        // The counts must be in place before the first frame, since a side at 0 decides the
        // battle. ScoreProcess then writes them to the score texts.
        hexagon.hexagonFriendlyTotalCount = own;
        hexagon.hexagonUserTotalCount = opponent;
        engine.Step();
        result->ScoreProcess();
    }
};

TEST_F(ResultTest, TheHerosDeathOpensTheDeathWindowWhileSoldiersStand) {
    Begin(3, 4);
    EXPECT_EQ(result->scoreText[1]->text, "3");
    hero->isDie = true;
    engine.Step();
    // The hero is one of the three soldiers on the own side, so the death takes the count from 3
    // to 2 and the battle goes on.
    EXPECT_EQ(hexagon.hexagonFriendlyTotalCount, 2);
    EXPECT_EQ(result->scoreText[1]->text, "2");
    EXPECT_FALSE(dieWindow->activeSelf());
    // The death window opens with a delay: it is still closed in the frame of the death and open
    // 2.6 s later.
    engine.RunSeconds(2.6f);
    EXPECT_TRUE(dieWindow->activeSelf());
    EXPECT_EQ(result->diePlayerWindowText[4]->text, Description(392) + " X 1");

    result->ButtonEvent_BattleContinue();
    EXPECT_FALSE(hero->isDie);  // the armies fight on; the hero is counted once
    EXPECT_FALSE(hero->gameObject().activeSelf());
    EXPECT_TRUE(giveUpBar->activeSelf());
    // Another frame shows that the count stays at 2. Had the death flag stayed set, the same death
    // could be counted again.
    engine.Step();
    EXPECT_EQ(hexagon.hexagonFriendlyTotalCount, 2);

    result->ButtonEvent_GiveUp();
    EXPECT_TRUE(result->isBattleFinish);
    // Giving up decides the battle at once, but the result window follows only after a delay of
    // about 5 s.
    engine.RunSeconds(5.1f);
    EXPECT_TRUE(resultWindow->activeSelf());
    EXPECT_EQ(result->setText[0]->text, Description(497));
    EXPECT_EQ(result->setText[1]->text, "1 Point");
    EXPECT_EQ(hexagon.hexagonWinPoint, 21);
}

TEST_F(ResultTest, AHeroAloneLosesAtOnceAndBothSidesFallingIsALoss) {
    // The hero is the whole own side, so the death brings the count to 0 and there is nobody left
    // to watch.
    Begin(1, 1);
    hero->isDie = true;
    hexagon.hexagonUserTotalCount = 0;  // the last opponent falls in the same frame
    engine.Step();
    EXPECT_TRUE(result->isBattleFinish);
    // 6 s is longer than the delays of both windows, so a death window that was still due would
    // have opened by now.
    engine.RunSeconds(6);
    EXPECT_FALSE(dieWindow->activeSelf());
    EXPECT_EQ(result->setText[0]->text, Description(497));
    EXPECT_EQ(hexagon.hexagonWinPoint, 21);
}

TEST_F(ResultTest, AWinIsDecidedOnceAndPaysTheClassBonus) {
    Begin(2, 1);
    hexagon.hexagonUserTotalCount = 0;
    engine.Step();
    // If the outcome were evaluated again, an own side at 0 would turn the win into a loss.
    hexagon.hexagonFriendlyTotalCount = 0;  // a later change decides nothing
    engine.RunSeconds(6);
    EXPECT_EQ(result->setText[0]->text, Description(496));
    EXPECT_EQ(result->setText[4]->text, "50");
    // 1000 at the start, 500 for the win and the class bonus of 50 make 1550.
    EXPECT_EQ(player().currentGold, 1550);
    EXPECT_EQ(hexagon.hexagonWinPoint, 23);
}

// A death window due after the battle was decided would stand over the result window.
TEST_F(ResultTest, NoDeathWindowOnceTheBattleIsDecided) {
    // With two on the own side, the hero's death leaves one soldier standing, so the battle
    // continues and the death window becomes due. The win one frame later must cancel it.
    Begin(2, 1);
    hero->isDie = true;
    engine.Step();
    hexagon.hexagonUserTotalCount = 0;
    engine.Step();
    engine.RunSeconds(6);
    EXPECT_FALSE(dieWindow->activeSelf());
    EXPECT_TRUE(resultWindow->activeSelf());
}

}  // namespace
}  // namespace vrpg
