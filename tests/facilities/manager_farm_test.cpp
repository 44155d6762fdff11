// The farm screen: the four items' prices, views and refusals, the seed list, planting one
// plot per seed, the items used on plots, the harvest, and each plot's progress mirrored into
// the live state and rebuilt from it when the village loads.
#include "facilities/manager_farm.h"

#include "tests/facilities/farm_world.h"

namespace vrpg {
namespace {

// These tests build a farm in the test world, move the avatar on and off its plots, call the
// screen's button handlers and compare the screen, the plots and the live player state. Tests of
// the running farm get it ready-built from SetUp. Those about loading use a second fixture that
// leaves BuildFarm to the test, since the saved plot arrays must be filled before the plots are
// rebuilt from them. Frames are run by hand with engine.Step or RunSeconds, so growth and
// mirroring advance when a test asks for it.
struct FarmScreenTest : testing::FarmWorld {
    void SetUp() override { BuildFarm(); }
    std::string Explan(int i) { return farm->farmExplanText[static_cast<size_t>(i)]->text; }
};

TEST_F(FarmScreenTest, ABuyUnderTheCautionGoesThroughAndClosingLeavesTheCautionUp) {
    Open(*farm);
    // With an empty purse the first buy is refused and raises the caution that the second buy must
    // get past.
    SetPurse(0, 0);
    farm->ButtonEvent_MakeItem();
    ASSERT_TRUE(CautionShown(*farm));
    SetPurse(1000, 1000);
    const int water = player().farm_Water;
    farm->ButtonEvent_MakeItem();
    EXPECT_EQ(player().farm_Water, water + 1);
    Close(*farm);
    EXPECT_TRUE(CautionShown(*farm));
}

TEST_F(FarmScreenTest, EachItemsViewAndOpeningOrClosingSelectsWaterAgain) {
    // The member pointers let one loop drive all four items: select is the button handler and
    // stock the player's counter, while name, first and second are Description numbers.
    struct Item {
        void (Manager_Farm::*select)();
        int name, first, second;
        int PlayerState::*stock;
    };
    // Four different stocks, so a view that read another item's counter would show the wrong
    // number.
    player().farm_Water = 1, player().farm_Manure = 2, player().farm_Pesticide = 3, player().farm_Growth = 4;
    const Item items[] = {{&Manager_Farm::ButtonEvent_Water, 2, 7, 11, &PlayerState::farm_Water},
                          {&Manager_Farm::ButtonEvent_Manure, 3, 8, 12, &PlayerState::farm_Manure},
                          {&Manager_Farm::ButtonEvent_Pesticide, 4, 9, 13, &PlayerState::farm_Pesticide},
                          {&Manager_Farm::ButtonEvent_Growth, 5, 10, 14, &PlayerState::farm_Growth}};
    Open(*farm);
    EXPECT_EQ(Explan(5), Description(6));
    for (size_t i = 0; i < 4; ++i) {
        (farm->*items[i].select)();
        EXPECT_EQ(farm->selectItemNumber, static_cast<int>(i));
        EXPECT_EQ(Explan(0), Description(items[i].name));
        EXPECT_EQ(Explan(1), std::to_string(player().*items[i].stock));
        EXPECT_EQ(Explan(2), Description(items[i].first) + "\r\n" + Description(items[i].second));
        // One itemCost entry serves as both the gold price and the spirit exp price.
        EXPECT_EQ(Explan(3), Description(0) + "  " + std::to_string(farm->itemCost[i]));
        EXPECT_EQ(Explan(4), Description(54) + "  " + std::to_string(farm->itemCost[i]));
        for (size_t k = 0; k < 4; ++k) EXPECT_EQ(Shown(farm->itemPictures[k]), k == i);
    }
    Close(*farm);
    EXPECT_EQ(farm->selectItemNumber, Manager_Farm::kWater);
    // Picked while the screen is closed, so the return to water below has to come from opening and
    // not from the earlier close.
    farm->ButtonEvent_Growth();
    Open(*farm);
    EXPECT_EQ(farm->selectItemNumber, Manager_Farm::kWater);
    EXPECT_EQ(Explan(0), Description(2));
}

TEST_F(FarmScreenTest, TheSeedListHasOneButtonPerKindInStockAndPlantingTakesOneSeed) {
    player().seeds.fill(0);
    // Kind 7 is stocked before kind 2, yet the list must show 2 first: buttons follow the kind
    // number, and kinds with no seeds get none.
    player().seeds[7] = 3;
    player().seeds[2] = 1;
    StepOnto(0);
    ASSERT_TRUE(Shown(farm->panal_ScrollSelectSeed));
    Transform& contents = farm->panal_Contents->transform();
    ASSERT_EQ(contents.childCount(), 2);
    EXPECT_EQ(contents.GetChild(0)->gameObject().GetComponentInChildren<Text>(true)->text,
              player().GetSeedName(2) + " X 1");
    EXPECT_EQ(contents.GetChild(1)->gameObject().GetComponentInChildren<Text>(true)->text,
              player().GetSeedName(7) + " X 3");

    // Discards the sounds so far, leaving the planting's own for the check below.
    TakeSounds();
    EXPECT_TRUE(Tap("SeedButton7"));
    engine.Step();
    EXPECT_EQ(player().seeds[7], 2);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect34"}));
    EXPECT_EQ(Model(0), "CropSeed");
    EXPECT_TRUE(Plot(0).isSeedOn);
    EXPECT_EQ(Plot(0).seedSelectNumber, 7);
    EXPECT_FALSE(Shown(farm->panal_ScrollSelectSeed));
    EXPECT_EQ(contents.childCount(), 0);
}

TEST_F(FarmScreenTest, OneSeedPlantsExactlyOnePlotAndOnlyAPlantedSeedIsTaken) {
    player().seeds.fill(0);
    player().seeds[4] = 5;
    // No plot under the avatar: nothing planted, the seed kept.
    farm->ButtonEvent_GrowSeed(4);
    engine.Step();
    EXPECT_EQ(player().seeds[4], 5);
    // Two plots marked at once: the first of the list is planted, with one seed.
    Plot(3).isTalkToPlayer = true;
    Plot(8).isTalkToPlayer = true;
    farm->ButtonEvent_GrowSeed(4);
    engine.Step();
    EXPECT_EQ(player().seeds[4], 4);
    EXPECT_EQ(Model(3), "CropSeed");
    EXPECT_EQ(Model(8), "");
    EXPECT_FALSE(Plot(8).isSeedOn);
    // A kind out of stock plants nothing.
    farm->ButtonEvent_GrowSeed(5);
    engine.Step();
    // Plot 8 is still marked and empty from the step above, so the missing stock of kind 5 is what
    // keeps it unplanted.
    EXPECT_EQ(Model(8), "");
}

TEST_F(FarmScreenTest, TheUseButtonCuresSpeedsOrDoesNothingWithoutTheItem) {
    // A case gives the crop's state before the press, the item that state calls for, the state
    // after it and the markers left standing.
    struct Case {
        int state;
        int PlayerState::*stock;
        int after;
        const char* markers;
    };
    Plant(0, 1);
    for (Case c : {Case{CropState::kHealthy, &PlayerState::farm_Growth, CropState::kBoosted, "FxGrowth"},
                   Case{CropState::kStopped, &PlayerState::farm_Pesticide, CropState::kHealthy, ""},
                   Case{CropState::kDiesWhenRipe, &PlayerState::farm_Water, CropState::kHealthy, ""},
                   Case{CropState::kSlowed, &PlayerState::farm_Manure, CropState::kHealthy, ""}}) {
        GrowCropsProcess& p = Plot(0);
        // Leaving first makes the StepOnto below a fresh arrival on a plot in its new state.
        StepOff();
        DestroyMarkers(0);
        p.cropsStateNumber = c.state;
        // Marker numbers run one below the state numbers. The healthy state has no marker, so it
        // is skipped.
        if (c.state != CropState::kHealthy) p.CreateFx(c.state - 1);
        player().*c.stock = 0;  // out of stock: nothing, not even a sound
        StepOnto(0);
        TakeSounds();
        farm->ButtonEvent_UseItem();
        EXPECT_EQ(p.cropsStateNumber, c.state);
        EXPECT_TRUE(TakeSounds().empty());
        player().*c.stock = 3;
        farm->ButtonEvent_UseItem();
        engine.Step();
        // Growth turns a healthy crop into a boosted one; the other three items bring a troubled
        // crop back to healthy.
        EXPECT_EQ(p.cropsStateNumber, c.after) << c.state;
        // From 3 to 2: the item is spent once, and the refused press before it took nothing.
        EXPECT_EQ(player().*c.stock, 2);
        EXPECT_EQ(Markers(0), c.markers);
        EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect33"}));
        EXPECT_FALSE(Shown(farm->button_UseItem));
    }
    // Speeded already: the button does nothing at all.
    const int growth = player().farm_Growth;
    Plot(0).cropsStateNumber = CropState::kBoosted;
    farm->ButtonEvent_UseItem();
    EXPECT_EQ(player().farm_Growth, growth);
}

TEST_F(FarmScreenTest, AHarvestGivesOneCropOfTheKindAndLeavesThePlotEmpty) {
    Plant(6, 7);
    StepOff();
    Plot(6).cropsStateNumber = CropState::kBoosted;
    // Unboosted growth adds 1 a second and would stand near 81 here, far from ripe. The boost is
    // what brings the crop to its end in this time.
    engine.RunSeconds(81);
    ASSERT_TRUE(Plot(6).isFinish);
    const int crops = player().plants[7];
    StepOnto(6);
    TakeSounds();
    farm->ButtonEvent_UseItem();
    engine.Step();
    EXPECT_EQ(player().plants[7], crops + 1);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect32"}));
    EXPECT_EQ(WindowText(), "<color=#099802>" + player().GetPlantName(7) + "</color> was harvested.");
    EXPECT_EQ(Model(6), "");
    EXPECT_EQ(Markers(6), "");
    GrowCropsProcess& p = Plot(6);
    // Any flag left set would carry over into the next crop planted on this plot.
    EXPECT_FALSE(p.isFinish || p.isSeedOn || p.isChange01 || p.isChange02 || p.isChange03);
    EXPECT_EQ(p.progressTime, 0);
    EXPECT_EQ(p.cropsStateNumber, CropState::kHealthy);
    EXPECT_FALSE(Shown(farm->button_UseItem));
    // Ready for the seed list again.
    StepOff();
    player().seeds[1] = 1;
    StepOnto(6);
    EXPECT_TRUE(Shown(farm->panal_ScrollSelectSeed));
}

TEST_F(FarmScreenTest, EveryPlotIsMirroredIntoTheLiveStateEachFrame) {
    Plant(2, 9);
    StepOff();
    Plot(2).cropsStateNumber = CropState::kSlowed;
    // At the slowed rate a frame adds very little, so the copy may lag the plot by one frame and
    // still fall within the 0.01 tolerance below.
    engine.Step();
    // Copied before the plot's own step of this frame.
    EXPECT_NEAR(player().farm_CurrentTime[2], Plot(2).progressTime, 0.01f);
    // Without this the comparison above would also pass with both times at zero.
    EXPECT_GT(player().farm_CurrentTime[2], 0);
    EXPECT_EQ(player().farm_CurrentSeedType[2], 9);
    EXPECT_EQ(player().farm_CurrentState[2], CropState::kSlowed);
}

// The live state as the village finds it when it loads.
struct FarmAtLoadTest : testing::FarmWorld {};

TEST_F(FarmAtLoadTest, AtLevel10EachItemCosts50GoldAnd50SpiritExpWithChecksInOrder) {
    // The level has to be in place before the farm is built, because the costs are read right
    // after building, with the screen not yet opened.
    player().currentLevel = 10;
    BuildFarm();
    for (int cost : farm->itemCost) EXPECT_EQ(cost, 50);
    Open(*farm);
    struct Case {
        int gold, spiritExp, stock;
        int refusal;  // 0: bought
    };
    // The order is gold, spirit exp, stock: 49/49/99 fails all three checks and still names gold
    // (16), and 50/50/99 can pay but is refused as full (18). A stock of 98 may still grow to 99.
    for (Case c : {Case{49, 1000, 0, 16}, Case{1000, 49, 0, 50}, Case{49, 49, 99, 16}, Case{50, 50, 99, 18},
                   Case{50, 50, 98, 0}}) {
        for (int item = 0; item < Manager_Farm::kItems; ++item) {
            SetPurse(c.gold, c.spiritExp);
            *farm->ItemStock(item) = c.stock;
            // Set directly instead of through the item's button, so the buy is tested on its own.
            farm->selectItemNumber = item;
            farm->ButtonEvent_MakeItem();
            if (c.refusal) {
                EXPECT_EQ(Caution(*farm), Description(c.refusal))
                    << c.gold << "/" << c.spiritExp << "/" << c.stock;
                EXPECT_EQ(*farm->ItemStock(item), c.stock);
                EXPECT_EQ(player().currentGold, c.gold);
                EXPECT_EQ(player().currentSpiritExp, c.spiritExp);
                // An open caution would not stop the next buy, but it would spoil the check in the
                // last case that none is shown.
                CloseCaution(*farm);
            } else {
                EXPECT_EQ(*farm->ItemStock(item), 99);
                EXPECT_EQ(player().currentGold, 0);
                EXPECT_EQ(player().currentSpiritExp, 0);
                EXPECT_EQ(GoldPopup(), "-50");
                EXPECT_EQ(ExpPopup(), "-50");
                EXPECT_EQ(farm->farmExplanText[1]->text, "99");
                EXPECT_FALSE(CautionShown(*farm));
            }
        }
    }
}

TEST_F(FarmAtLoadTest, APlotIsRebuiltFromItsSavedProgressStateAndKind) {
    // Each entry is one plot as saved, followed by the model, the markers and the two flags it
    // must come back with. A ripe crop counts as finished and no longer as a seed growing.
    struct Case {
        float progress;
        int state;
        const char* model;
        const char* markers;
        bool seedOn, finish;
    };
    // The progress values fall inside the growth steps: 30 and 50 are still the seed, then 75, 120
    // and 170 give stages 1 to 3. At 260 the crop is past ripe, and the saved state decides
    // between a finished crop and an emptied plot.
    const Case cases[] = {
        {0, CropState::kSlowed, "", "FxSlowed", false, false},  // empty even with a kind stored
        {30, CropState::kHealthy, "CropSeed", "", true, false},
        {50, CropState::kStopped, "CropSeed", "FxStopped", true, false},
        {75, CropState::kDiesWhenRipe, "CropStage1", "FxDiesWhenRipe", true, false},
        {120, CropState::kBoosted, "CropStage2", "FxGrowth", true, false},
        {170, CropState::kSlowed, "CropStage3", "FxSlowed", true, false},
        {260, CropState::kDiesWhenRipe, "", "", false, false},
        {260, CropState::kHealthy, "RipeCrop7", "", false, true},
    };
    // The table index doubles as the plot number, and every plot stores kind 7, even the one
    // without progress.
    for (size_t i = 0; i < std::size(cases); ++i) {
        player().farm_CurrentTime[i] = cases[i].progress;
        player().farm_CurrentState[i] = cases[i].state;
        player().farm_CurrentSeedType[i] = 7;
    }
    BuildFarm();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const int n = static_cast<int>(i);
        EXPECT_EQ(Model(n), c.model) << c.progress;
        EXPECT_EQ(Markers(n), c.markers) << c.progress;
        EXPECT_EQ(Plot(n).isSeedOn, c.seedOn) << c.progress;
        EXPECT_EQ(Plot(n).isFinish, c.finish) << c.progress;
    }
    EXPECT_EQ(Plot(6).progressTime, 0);  // the saved dead crop is gone
    EXPECT_EQ(Plot(6).cropsStateNumber, CropState::kHealthy);
    // Progress 75 has passed the first change of model but not the second.
    EXPECT_TRUE(Plot(3).isChange01);
    EXPECT_FALSE(Plot(3).isChange02);

    // The slowed crop grows on at a tenth of the speed.
    engine.RunSeconds(10);
    // 170 plus 10 seconds at 0.1 a second gives 171.
    EXPECT_NEAR(Plot(5).progressTime, 171, 0.05f);
}

TEST_F(FarmAtLoadTest, ACropSavedJustRipeIsRipeAgainWithinAFrameOrDiesInState2) {
    // 201 lies just past ripe, unlike the 260 of the table above.
    player().farm_CurrentTime[0] = 201;
    player().farm_CurrentSeedType[0] = 4;
    player().farm_CurrentState[0] = CropState::kHealthy;
    player().farm_CurrentTime[1] = 201;
    player().farm_CurrentSeedType[1] = 4;
    player().farm_CurrentState[1] = CropState::kDiesWhenRipe;
    BuildFarm();
    // The check waits one frame, so ripening may happen while building or in the first step after
    // it.
    engine.Step();
    EXPECT_TRUE(Plot(0).isFinish);
    EXPECT_EQ(Model(0), "RipeCrop4");
    EXPECT_EQ(Model(1), "");
    EXPECT_EQ(Plot(1).progressTime, 0);
}

TEST_F(FarmAtLoadTest, ADamagedPlotEntryStartsEmptyAndTheOthersAreKept) {
    player().farm_CurrentTime[0] = 80;
    player().farm_CurrentSeedType[0] = 40;  // no such kind
    player().farm_CurrentTime[1] = 80;
    player().farm_CurrentState[1] = 9;  // no such state
    // A sound entry beside the two damaged ones shows that a bad plot does not take its neighbours
    // with it.
    player().farm_CurrentTime[2] = 80;
    player().farm_CurrentSeedType[2] = 3;
    BuildFarm();
    EXPECT_EQ(Model(0), "");
    EXPECT_EQ(Model(1), "");
    EXPECT_EQ(Model(2), "CropStage1");
    // The mirror runs in this frame and writes the emptied plots back over the damaged saved
    // values.
    engine.Step();
    EXPECT_EQ(player().farm_CurrentTime[0], 0);
    EXPECT_EQ(player().farm_CurrentState[1], 0);
}

}  // namespace
}  // namespace vrpg
