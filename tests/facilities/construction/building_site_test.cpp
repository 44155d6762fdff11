// Prices, checks, window lines and the built effect of a construction site.
#include "facilities/construction/building_site.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

BuildingSite Shop(int i) { return {true, false, i, 0}; }
BuildingSite House(int i) { return {false, true, 0, i}; }

BuildingStuffDataList::Param Row(int shopCost, int shopWood, int shopTool, int houseCost, int houseWood,
                                 int houseTool) {
    BuildingStuffDataList::Param r;
    r.ShopCost = shopCost, r.ShopWood = shopWood, r.ShopTool = shopTool;
    r.HouseCost = houseCost, r.HouseWood = houseWood, r.HouseTool = houseTool;
    return r;
}

TEST(BuildingSite, AShopIsPricedByItsIndexAHouseByTheHousesStanding) {
    PlayerState p;
    p.buildingHouseCount = 1;
    EXPECT_EQ(BuildingCostRow(Shop(7), p), 7);
    // The second house is priced from row 1, whichever site it stands on.
    EXPECT_EQ(BuildingCostRow(House(9), p), 1);
    EXPECT_EQ(BuildingCostRow(House(0), p), 1);
    const auto row = Row(300, 10, 5, 500, 15, 6);
    const BuildingCost shop = SiteCost(Shop(0), row);
    const BuildingCost house = SiteCost(House(0), row);
    EXPECT_EQ((std::array{shop.gold, shop.wood, shop.tools}), (std::array{300, 10, 5}));
    EXPECT_EQ((std::array{house.gold, house.wood, house.tools}), (std::array{500, 15, 6}));
}

TEST(BuildingSite, OnlyTheFirstFailingCheckRefuses) {
    const BuildingCost cost{300, 10, 5};
    struct Case {
        int gold, wood, tools;
        int refusal;
    };
    const Case cases[] = {
        {300, 10, 5, 0},                    // exactly enough
        {299, 10, 5, 16}, {299, 0, 0, 16},  // gold is tested first, whatever else is short
        {300, 9, 5, 17},  {300, 10, 4, 17}, {5000, 0, 0, 17},
    };
    for (const Case& c : cases) {
        PlayerState p;
        p.currentGold = c.gold, p.wood = c.wood, p.mine_Tool = c.tools;
        const FacilityChecks checks = BuildingChecks(p, cost);
        EXPECT_EQ(checks.passed() ? 0 : checks.refusal(), c.refusal)
            << c.gold << " " << c.wood << " " << c.tools;
    }
}

TEST(BuildingSite, ANeedLineMarksAShortAmountInRed) {
    EXPECT_EQ(BuildingNeedLine("Gold", 120, 300), "Gold  <color=#DB2718>120</color> / 300");
    EXPECT_EQ(BuildingNeedLine("Wood", 10, 10), "Wood  10 / 10");
    EXPECT_EQ(BuildingNeedLine("Tools", 0, 0), "Tools  0 / 0");
}

TEST(BuildingSite, SiteIndexesOutsideTheirFlagsAreInvalidAndNeverBuilt) {
    PlayerState p;
    p.buildingShop.fill(1);
    p.buildingHouse.fill(1);
    EXPECT_TRUE(SiteBuilt(Shop(12), p));
    EXPECT_TRUE(SiteBuilt(House(11), p));
    for (const BuildingSite& s : {Shop(13), Shop(-1), House(12), BuildingSite{}}) {
        EXPECT_FALSE(SiteIndexValid(s));
        EXPECT_FALSE(SiteBuilt(s, p));
    }
}

TEST(BuildingSite, ABuildMarksItsSiteAndLowersWoodAndToolsWithoutAFloor) {
    PlayerState p;
    p.wood = 10, p.mine_Tool = 3;
    EXPECT_TRUE(ApplyBuilt(p, Shop(2), {0, 10, 5}));
    EXPECT_EQ(p.buildingShop[2], 1);
    EXPECT_EQ(p.wood, 0);
    EXPECT_EQ(p.mine_Tool, -2);
    EXPECT_EQ(p.buildingHouseCount, 0);
    // Shop 0 itself: the flag is read before its own mark.
    EXPECT_TRUE(ApplyBuilt(p, Shop(0), {}));
    EXPECT_FALSE(ApplyBuilt(p, Shop(4), {}));
}

TEST(BuildingSite, TheHouseCountStopsAtTheNumberOfHouseSites) {
    PlayerState p;
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(ApplyBuilt(p, House(i), {}));
    EXPECT_EQ(p.buildingHouseCount, 12);
    ApplyBuilt(p, House(3), {});
    EXPECT_EQ(p.buildingHouseCount, 12);
    EXPECT_EQ(p.buildingShop, (std::array<int, 13>{}));
}

}  // namespace
}  // namespace vrpg
