// The castle screen: its level job to 20, mending by a quarter of the limit, and the castle
// at 0 HP brought back to 10% when the village loads.
#include "facilities/manager_castle.h"

#include <functional>

#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/castle_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// Shared steps for the castle tests. Make sets the level and HP before it builds the screen,
// because building is when a castle at 0 HP is restored; set afterwards, the HP would stay as
// given.
struct CastleTest : testing::FacilityWorld {
    Manager_Castle* castle = nullptr;
    void Make(int level, int hp) {
        player().castleLevel = level;
        player().castleCurrentHp = hp;
        castle = &BuildScreen<Manager_Castle>(BuildCastleScreen);
        Open(*castle);
    }
    const CastleDataList::Param& Row() { return player().GetCastleData(player().castleLevel); }
    // Gives exactly the price of one level-up and no more. A charged job therefore leaves each
    // stock at 0, and taking a single unit away is enough to be refused.
    void Stock(const CastleDataList::Param& r) {
        SetPurse(r.Cost, 0);
        player().wood = r.Wood;
        player().leather = r.Leather;
        player().mine_Powder = r.Powder;
        player().plants[static_cast<size_t>(r.plantNameIndex)] = r.PlantAmount;
        player().gems[static_cast<size_t>(r.GemNameIndex)] = r.GemAmount;
    }
};

// The tenth is cut to a whole number, so a limit of 455 would give 45.
TEST_F(CastleTest, ACastleAt0HpIsBackAt10PercentWhenTheVillageLoads) {
    Make(1, 0);
    EXPECT_EQ(player().castleCurrentHp, static_cast<int>(static_cast<float>(Row().CastleMaxHp) * 0.1f));
    EXPECT_EQ(castle->gaugeText[1]->text, Description(318) + "  " + std::to_string(player().castleCurrentHp) +
                                              "  /  " + std::to_string(Row().CastleMaxHp));
}

TEST_F(CastleTest, ALevelUpChargesEveryMaterialAndRaisesTheLevelWhenItsJobEnds) {
    Make(19, 50);
    // A copy, since Row() follows the current level and would return another row once the level
    // has gone up.
    const CastleDataList::Param row = Row();
    Stock(row);
    castle->ButtonEvent_CastleLevelUp();
    EXPECT_TRUE(BlockShown(*castle));
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().wood, 0);
    EXPECT_EQ(player().gems[static_cast<size_t>(row.GemNameIndex)], 0);
    EXPECT_EQ(player().castleLevel, 19);
    castle->ButtonEvent_CastleMending();
    EXPECT_FALSE(CautionShown(*castle)) << "mending waits for the job";
    RunOutJob();
    EXPECT_EQ(player().castleLevel, 20);
    EXPECT_EQ(Caution(*castle), Description(324));
    EXPECT_EQ(castle->gaugeText[0]->text, Description(316) + "  20  /  20");
    EXPECT_FLOAT_EQ(castle->gaugeImage[0]->fillAmount(), 1.0f);
    EXPECT_EQ(player().castleCurrentHp, 50) << "the HP stays; the new limit applies";
    CloseCaution(*castle);
    // Full stock for the row of level 20 rules out a refusal over price, so the caution can only
    // come from the level limit.
    Stock(Row());
    castle->ButtonEvent_CastleLevelUp();
    EXPECT_EQ(Caution(*castle), Description(41));
}

// Each case starts from the full price and is then one unit short of a single item. Gold has its
// own refusal text, while wood and gems share one.
TEST_F(CastleTest, LevelUpRefusalsComeInTheirOrder) {
    Make(2, 50);
    const CastleDataList::Param row = Row();
    struct Case {
        const char* what;
        std::function<void()> shortOf;
        int refusal;
    } cases[] = {
        {"gold", [&] { player().currentGold = row.Cost - 1; }, 16},
        {"wood", [&] { player().wood = row.Wood - 1; }, 17},
        {"gem", [&] { player().gems[static_cast<size_t>(row.GemNameIndex)] = row.GemAmount - 1; }, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stock(row);
        c.shortOf();
        castle->ButtonEvent_CastleLevelUp();
        EXPECT_EQ(Caution(*castle), Description(c.refusal));
        EXPECT_EQ(player().castleLevel, 2);
        CloseCaution(*castle);
    }
}

// With a limit of 1000, the first case goes from 100 to 350. The second would go from 800 to 1050
// and stops at 1000, yet pays the same price for the 200 it gains.
TEST_F(CastleTest, MendingAddsAQuarterUpToTheLimitAndChargesTheWholePrice) {
    Make(3, 0);
    const CastleDataList::Param row = Row();
    const int max = row.CastleMaxHp;
    struct Case {
        int hp, after;
    } cases[] = {{max / 10, max / 10 + static_cast<int>(static_cast<float>(max) * 0.25f)},
                 {max * 8 / 10, max}};
    for (const Case& c : cases) {
        // Replaces the HP that building the screen restored from 0, so each case starts at its own
        // value.
        player().castleCurrentHp = c.hp;
        SetPurse(row.MendingCost, 0);
        player().wood = row.MendingWood;
        player().mine_Tool = row.MendingTool;
        castle->ButtonEvent_CastleMending();
        EXPECT_EQ(player().castleCurrentHp, c.after);
        EXPECT_EQ(player().currentGold, 0);
        EXPECT_EQ(player().wood, 0);
        EXPECT_EQ(player().mine_Tool, 0);
        EXPECT_FALSE(CautionShown(*castle));
    }
    // The HP is now at the limit and the purse is empty too. The caution is the one for full HP,
    // so that check comes before the price.
    castle->ButtonEvent_CastleMending();
    EXPECT_EQ(Caution(*castle), Description(323));
}

}  // namespace
}  // namespace vrpg
