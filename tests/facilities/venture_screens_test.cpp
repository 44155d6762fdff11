// The venture screens: the tiers, the crop stake draw, the start's checks and charges, the
// level count, the prop sent off, and the gauge while a venture runs.
#include "prefabs/venture_screens.h"

#include <set>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_carriage.h"
#include "facilities/manager_mine.h"
#include "facilities/manager_port.h"
#include "tests/facilities/facility_world.h"
#include "village/movers/venture_mover.h"

namespace vrpg {
namespace {

// All three venture screens share one scene, one purse and one player state. Each test sets the
// stocks, gold and levels it depends on, and often redraws a screen itself so that it picks up the
// new values.
struct VentureScreenTest : testing::FacilityWorld {
    Manager_Port* port = nullptr;
    Manager_Carriage* carriage = nullptr;
    Manager_Mine* mine = nullptr;
    void SetUp() override {
        Build([&] {
            port = &BuildPortScreen(*canvas, *money);
            carriage = &BuildCarriageScreen(*canvas, *money);
            mine = &BuildMineScreen(*canvas, *money);
            BuildShip(*port, {0, 0, 50});
            BuildCarriage(*carriage, {20, 0, 50});
            BuildMineTrain(*mine, {40, 0, 50});
        });
        engine.Step();
        // Clears the crops after the first frame, so a test has only the stock it gives itself.
        player().plants = {};
    }
    // Takes pairs of crop kind and amount. Kinds that are not listed end at 0, whatever an earlier
    // call had set.
    void Crops(std::initializer_list<std::pair<int, int>> stocks) {
        player().plants = {};
        for (auto [kind, n] : stocks) player().plants[static_cast<size_t>(kind)] = n;
    }
};

TEST_F(VentureScreenTest, AStartAtLevel4WithTwoCountedPaysTheFirstTierAndRunsTheSecondTiersSteps) {
    // Two starts are already counted, so this one is the third: the level rises to 5 and the count
    // returns to 0. The price of 100 still belongs to level 4, while the 5 steps already follow
    // the new level.
    player().port_Level = 4;
    player().port_Count = 2;
    // With exactly three kinds of one crop each, the random stake has no choice, and paying it
    // must empty the whole stock.
    Crops({{0, 1}, {3, 1}, {7, 1}});
    SetPurse(100, 0);
    Open(*port);
    EXPECT_EQ(port->stuffText[0]->text, Description(0) + "  100");
    port->ButtonEvent_ProgressPort();
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().plants, (std::array<int, 19>{}));
    EXPECT_EQ(player().port_ProgressCheck, 1);
    EXPECT_EQ(player().port_Level, 5);
    EXPECT_EQ(player().port_Count, 0);
    EXPECT_EQ(port->maxprogressCount, 5);
    EXPECT_TRUE(port->gaugeBar->activeSelf());
    EXPECT_FALSE(port->progressButton->activeSelf());
    EXPECT_TRUE(port->mover->isMove);
    EXPECT_TRUE(port->prop->activeSelf());
    EXPECT_EQ(player().port_TradeCount, 1);
}

TEST_F(VentureScreenTest, TheStakeNeedsThreeCropKindsAndGoldIsCheckedFirst) {
    struct Case {
        int gold;
        std::initializer_list<std::pair<int, int>> crops;
        int refusal;
    } cases[] = {{99, {{0, 5}, {1, 5}, {2, 5}}, 16}, {100, {{0, 5}, {1, 5}}, 17}};
    // Each case fails a single check: 99 gold is one short although the crops suffice, and 100
    // gold is enough but only two kinds are in stock. A refusal must leave the gold and the
    // progress flag as they were.
    for (const Case& c : cases) {
        Crops(c.crops);
        SetPurse(c.gold, 0);
        // Closing and opening again makes the screen draw its stake from the stock just set.
        Close(*carriage);
        Open(*carriage);
        carriage->ButtonEvent_ProgressCarriage();
        EXPECT_EQ(Caution(*carriage), Description(c.refusal));
        EXPECT_EQ(player().carriage_ProgressCheck, 0);
        EXPECT_EQ(player().currentGold, c.gold);
        CloseCaution(*carriage);
    }
    // The screen still shows the second case. Without three kinds there is no stake to list, so
    // the first line carries a notice and the other two are empty.
    EXPECT_EQ(carriage->stuffText[1]->text, Description(365));
    EXPECT_EQ(carriage->stuffText[2]->text, "");
    EXPECT_EQ(carriage->stuffText[3]->text, "");
}

TEST_F(VentureScreenTest, TheThreeStakedKindsDifferAndAreDrawnAgainAtEveryRedraw) {
    // Five kinds can be drawn. Kind 18 is listed with an amount of 0 and must never appear in a
    // stake.
    Crops({{1, 2}, {4, 2}, {5, 2}, {9, 2}, {12, 2}, {18, 0}});
    std::set<std::array<int, 3>> draws;
    for (int i = 0; i < 12; ++i) {
        port->UIUpdateView();
        std::array<int, 3> s = port->stuffPlants;
        EXPECT_NE(s[0], s[1]);
        EXPECT_NE(s[1], s[2]);
        EXPECT_NE(s[0], s[2]);
        for (int k : s) EXPECT_GE(player().plants[static_cast<size_t>(k)], 1);
        draws.insert(s);
    }
    // The draws are random, so the test only asks that 12 redraws do not all give the same stake.
    EXPECT_GT(draws.size(), 1u);
    // A find result of 0 means the line begins with this text: the crop's name, 2 in stock and 1
    // required.
    EXPECT_EQ(port->stuffText[1]->text.find(player().GetPlantName(port->stuffPlants[0]) + "  2 /  1"), 0u);
}

TEST_F(VentureScreenTest, LevelsCountThreeStartsToLevel10AndTheTradeCountWrapsAt19) {
    // At level 9 with 2 counted, the third start gives level 10 and count 0. From level 10 on,
    // starts are no longer counted, so a count of 2 stays 2.
    struct Case {
        int level, count, levelAfter, countAfter;
    } cases[] = {{1, 0, 1, 1}, {9, 2, 10, 0}, {10, 0, 10, 0}, {10, 2, 10, 2}};
    for (const Case& c : cases) {
        player().carriage_Level = c.level;
        player().carriage_Count = c.count;
        // The previous case left a venture running; the flag is cleared so that this case can
        // start one.
        player().carriage_ProgressCheck = 0;
        // 18 is the last value of the trade count, so the next start must wrap it to 0.
        player().carriage_TradeCount = 18;
        Crops({{0, 9}, {1, 9}, {2, 9}});
        SetPurse(1000, 0);
        carriage->UIUpdateView();
        carriage->ButtonEvent_ProgressCarriage();
        EXPECT_EQ(player().carriage_Level, c.levelAfter);
        EXPECT_EQ(player().carriage_Count, c.countAfter);
        EXPECT_EQ(player().carriage_TradeCount, 0);
    }
}

TEST_F(VentureScreenTest, TheMineTakesToolsAndPowderAndItsTrainRunsFor7Seconds) {
    player().mine_Level = 5;
    Open(*mine);
    EXPECT_EQ(mine->mineCost, 300);
    struct Case {
        // Each case is short of one thing only: 299 of 300 gold, 2 of 3 powder, or 2 of 3 tools.
        // The accepted start below confirms the amounts, taking powder from 3 to 0 and tools from
        // 4 to 1.
        int gold, powder, tools, refusal;
    } cases[] = {{299, 9, 9, 16}, {300, 2, 9, 17}, {300, 9, 2, 17}};
    for (const Case& c : cases) {
        SetPurse(c.gold, 0);
        player().mine_Powder = c.powder;
        player().mine_Tool = c.tools;
        mine->ButtonEvent_ProgressMine();
        EXPECT_EQ(Caution(*mine), Description(c.refusal));
        CloseCaution(*mine);
    }
    SetPurse(300, 0);
    player().mine_Powder = 3;
    player().mine_Tool = 4;
    mine->ButtonEvent_ProgressMine();
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().mine_Powder, 0);
    EXPECT_EQ(player().mine_Tool, 1);
    EXPECT_EQ(player().mine_ProgressCheck, 1);
    EXPECT_TRUE(mine->isMove);
    EXPECT_TRUE(mine->train->activeSelf());
    engine.RunSeconds(7.1f);
    EXPECT_FALSE(mine->isMove);
    EXPECT_TRUE(mine->train->activeSelf()) << "until the next redraw";
    // The end of the ride only clears isMove; it is the redraw that hides the train.
    mine->UIUpdateView();
    EXPECT_FALSE(mine->train->activeSelf());
}

TEST_F(VentureScreenTest, TheCarriageDrivesOff30UnitsThenHidesAndWaitsAtItsRestPose) {
    Crops({{0, 9}, {1, 9}, {2, 9}});
    SetPurse(1000, 0);
    carriage->UIUpdateView();
    CarriageMove& mover = static_cast<CarriageMove&>(*carriage->mover);
    // The rest position is read before the start, because the carriage must be back there once it
    // is hidden.
    const Vector3 rest = mover.transform().position();
    carriage->ButtonEvent_ProgressCarriage();
    // The drive takes 15 s for 30 units. At an even 2 units per second it has covered 29.8 after
    // 14.9 s, within the tolerance of 0.5 and still visible.
    engine.RunSeconds(14.9f);
    EXPECT_NEAR(Vector3::Distance(mover.transform().position(), rest), 30, 0.5f);
    EXPECT_TRUE(mover.gameObject().activeSelf());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(mover.gameObject().activeSelf());
    EXPECT_FALSE(mover.isMove);
    EXPECT_NEAR(Vector3::Distance(mover.transform().position(), rest), 0, 1e-3f);
    carriage->UIUpdateView();
    EXPECT_FALSE(carriage->prop->activeSelf()) << "hidden for the rest of the venture";
    // Clearing the progress flag ends the venture, and only then does a redraw show the carriage
    // again.
    player().carriage_ProgressCheck = 0;
    carriage->UIUpdateView();
    EXPECT_TRUE(carriage->prop->activeSelf());
}

TEST_F(VentureScreenTest, TheShipSailsFor35SecondsWithItsSound) {
    Crops({{0, 9}, {1, 9}, {2, 9}});
    SetPurse(1000, 0);
    port->UIUpdateView();
    TakeSounds();
    port->ButtonEvent_ProgressPort();
    engine.Step();
    EXPECT_EQ(TakeSounds().back(), "effect06");
    // Together with the frame before, this stays just short of 35 s; the next 0.3 s passes it.
    engine.RunSeconds(34.8f);
    EXPECT_TRUE(port->prop->activeSelf());
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(port->prop->activeSelf());
}

}  // namespace
}  // namespace vrpg
