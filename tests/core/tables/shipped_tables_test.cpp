// The shipped content: every table loads, holds the rows the game addresses, and keeps the
// cross-table links (kinds, grades, first-run values) the game relies on.
#include <gtest/gtest.h>

#include "core/tables/addressed_rows.h"
#include "core/tables/content_tables.h"
#include "core/tables/data_tables.h"
#include "core/tables/text_lookup.h"
#include "engine/core/engine.h"
#include "tests/support/test_files.h"

namespace vrpg {
namespace {

// The tables are loaded once, on the first call, and shared by the tests in this process. The load
// check sits outside the static initialiser, so after a failed load every test that calls this
// reports the error. Such a test then gets an empty set instead of reading a result that is not
// there.
const DataTables& Shipped() {
    static const DataTablesLoad load = LoadDataTables(std::filesystem::path(VRPG_CONTENT_DIR) / "tables");
    if (!load.ok()) ADD_FAILURE() << load.error;
    static const DataTables empty;
    return load.ok() ? *load.tables : empty;
}

TEST(ShippedTables, AllThirtyLoadWithTheRowsTheGameAddresses) {
    ASSERT_EQ(AddressedRowCounts().size(), 30u);
    // An empty string means no table is short of rows; otherwise the text names the table at
    // fault.
    EXPECT_EQ(FindMissingRows(Shipped()), "");
}

TEST(ShippedTables, AddressedRowCheckNamesTheShortTable) {
    // The shared tables are const and serve the other tests, so the shortening is done on a copy.
    DataTables copy = Shipped();
    // 96 rows cover positions 0 to 95, which leaves quest 96 without a row: one short of the 97
    // needed.
    copy.questData.sheets[0].list.resize(96);
    EXPECT_EQ(FindMissingRows(copy),
              "QuestDataList holds 96 rows in its first sheet; the game reads quest numbers 0 to "
              "96 and needs 97");
}

TEST(ShippedTables, AContentFolderWithATableShortOfItsRowsDoesNotStartTheGame) {
    testing::TempFolder content;
    // Without a recursive option, copy creates the target folder and copies the files directly
    // inside it.
    std::filesystem::copy(std::filesystem::path(VRPG_CONTENT_DIR) / "tables", content.path() / "tables");
    // Only the header line is left of the quest table.
    const auto quests = content.path() / "tables" / "QuestDataList.csv";
    std::vector<uint8_t> bytes = testing::ReadBytes(quests);
    // The +1 keeps the line break itself, so what remains is a complete header line with no rows.
    // The file still parses, and the error has to come from the row count check.
    bytes.resize(size_t(std::find(bytes.begin(), bytes.end(), uint8_t('\n')) - bytes.begin()) + 1);
    testing::WriteBytes(quests, bytes);
    Engine engine;
    // Load takes the folder that contains "tables", whereas LoadDataTables is given the "tables"
    // folder itself.
    std::string error = engine.Service<ContentTables>().Load(content.path());
    EXPECT_NE(error.find("QuestDataList holds 0 rows"), std::string::npos) << error;
}

TEST(ShippedTables, EveryDescriptionHasAllThreeLanguages) {
    // at(0) throws when the table has no sheet, as after a failed load, so the test fails there
    // instead of reading out of bounds.
    const auto& list = Shipped().descriptionData.sheets.at(0).list;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_FALSE(list[i].desKor.empty()) << i;
        EXPECT_FALSE(list[i].desEng.empty()) << i;
        EXPECT_FALSE(list[i].desJap.empty()) << i;
    }
}

// Code refers to these texts by row number, so a row inserted or removed higher up would silently
// shift them all. One telling phrase per row catches that. The search is case-sensitive: row 0
// must contain "Gold" and row 16 "gold".
TEST(ShippedTables, DescriptionsTheGameQuotesSayWhatTheyAreFor) {
    TextLookup english(Shipped(), 2);
    struct Case {
        int row;
        const char* phrase;
    } cases[] = {
        {0, "Gold"},
        {16, "gold"},
        {17, "materials"},
        {18, "99"},
        {41, "highest level"},
        {50, "spirit EXP"},
        {54, "Spirit EXP"},
        {187, "Leather"},
        {198, "Tools"},
        {199, "Powder"},
        {225, "Wood"},
        {226, "Bait"},
        {260, "Race Ticket"},
        {274, "race tickets"},
        {282, "fallen"},
        {283, "food"},
        {312, "fallen"},
        {313, "held"},
        {334, "Cancel"},
        {389, "99"},
        {391, "99"},
        {393, "no entry tickets"},
        {412, "Ranked"},
        {413, "level 10"},
        {414, "hero's name"},
        {415, "dog's name"},
        {416, "village's name"},
        {436, "bait"},
        {442, "network"},
        {443, "Quit"},
        {453, "Gold"},
        {502, "rival list"},
    };
    // A missing row gives an empty text, which contains none of the phrases, so it fails here too.
    for (const auto& c : cases)
        EXPECT_NE(english.GetDescription(c.row).find(c.phrase), std::string::npos)
            << c.row << ": " << english.GetDescription(c.row);
}

TEST(ShippedTables, FirstRunEquipmentMatchesItsRows) {
    const DataTables& t = Shipped();
    EXPECT_EQ(t.playerData.Row(0).MaxHp, 850);  // first-run currentHp
    // The shield grade is the row position, so grade 13 is the fourteenth row.
    const auto& shield = t.shieldData.Row(13);  // first-run shield grade
    EXPECT_FLOAT_EQ(shield.MinDefence, 0.55f);
    EXPECT_FLOAT_EQ(shield.MinSkillPoint, 0.02f);
    EXPECT_EQ(t.castleData.Row(0).CastleMaxHp, 500);  // first-run castleCurrentHp
    EXPECT_EQ(t.smithyData.Row(0).Cost, 0);           // the outfit worn from the start
}

TEST(ShippedTables, LevelColumnsCountUpFromOne) {
    const DataTables& t = Shipped();
    // Row i must hold level first + i. With first = 1, level 5 stands at row 4, which is what
    // lookups at level minus one depend on. An empty table passes here, as the loop never runs;
    // the addressed-row test covers that case. The reference has to be stripped from the
    // parameter's type before kName can be named through it.
    auto check = [](const auto& table, int first) {
        for (int i = 0; i < table.RowCount(); ++i)
            EXPECT_EQ(table.Row(i).Level, first + i) << std::remove_cvref_t<decltype(table)>::kName;
    };
    check(t.playerData, 1), check(t.enemyData, 1), check(t.npcValue, 1), check(t.golemData, 1);
    check(t.magicmonData, 1), check(t.castleData, 1), check(t.cookingData, 1);
    check(t.laraData, 0);  // addressed by the level itself
}

// Kind columns hold row positions in the gem or plant table. A value equal to the row count is
// already one past the end, so the valid range is 0 to count - 1.
TEST(ShippedTables, KindColumnsNameExistingKinds) {
    const DataTables& t = Shipped();
    const int gems = t.gemData.RowCount(), plants = t.plantData.RowCount();
    auto inRange = [](int v, int n) { return v >= 0 && v < n; };
    for (int i = 0; i < t.smithyData.RowCount(); ++i) {
        const auto& r = t.smithyData.Row(i);
        // The two gems of one recipe must also differ from each other, and so must the two plants.
        EXPECT_TRUE(inRange(r.Gem01, gems) && inRange(r.Gem02, gems) && r.Gem01 != r.Gem02) << i;
        EXPECT_TRUE(inRange(r.Plant01, plants) && inRange(r.Plant02, plants) && r.Plant01 != r.Plant02) << i;
    }
    for (int i = 0; i < t.castleData.RowCount(); ++i) {
        EXPECT_TRUE(inRange(t.castleData.Row(i).plantNameIndex, plants)) << i;
        EXPECT_TRUE(inRange(t.castleData.Row(i).GemNameIndex, gems)) << i;
    }
    for (int i = 0; i < t.cookingData.RowCount(); ++i) {
        const auto& r = t.cookingData.Row(i);
        for (int kind : {r.Stuff01, r.Stuff02, r.Stuff03, r.Stuff04}) EXPECT_TRUE(inRange(kind, plants));
    }
    for (int i = 0; i < t.potionData.RowCount(); ++i) {
        const auto& r = t.potionData.Row(i);
        for (int kind : {r.ReStuff01, r.ReStuff02, r.HeStuff01, r.HeStuff02, r.AtStuff01, r.AtStuff02})
            EXPECT_TRUE(inRange(kind, plants));
    }
    for (int i = 0; i < t.golemData.RowCount(); ++i) {
        const auto& r = t.golemData.Row(i);
        // Despite names such as TreeStuff01, all ten golem columns are positions in the gem table,
        // unlike the cooking and potion columns, which point at plants.
        for (int kind : {r.TreeStuff01, r.TreeStuff02, r.FireSStuff01, r.FireStuff02, r.StoneStuff01,
                         r.StoneStuff02, r.IceStuff01, r.IceStuff02, r.IronStuff01, r.IronStuff02})
            EXPECT_TRUE(inRange(kind, gems));
    }
    for (int i = 0; i < t.npcQuestData.RowCount(); ++i) {
        EXPECT_TRUE(inRange(t.npcQuestData.Row(i).SeedType, plants)) << i;
        EXPECT_TRUE(inRange(t.npcQuestData.Row(i).GemType, gems)) << i;
    }
}

TEST(ShippedTables, QuestsPointAtStagesAndCanBeFinished) {
    const DataTables& t = Shipped();
    // The row position q is the quest number.
    for (int q = 0; q < t.questData.RowCount(); ++q) {
        const auto& r = t.questData.Row(q);
        EXPECT_GE(r.StageNumber, 3) << q;   // 0 title, 1 opening, 2 village
        EXPECT_LT(r.StageNumber, 55) << q;  // 55 and 56 are the ranked scenes
        EXPECT_GT(r.TargetAmount, 0) << q;
        EXPECT_FALSE(r.TargetID.empty()) << q;
        EXPECT_TRUE(r.SeedType >= 0 && r.SeedType < t.plantData.RowCount()) << q;
        // Rows from 95 on are exempt, so a Cost of 0 passes there.
        if (q <= 94) {
            EXPECT_GT(r.Cost, 0) << q;  // paid quests pay something
        }
    }
}

TEST(ShippedTables, EquipmentRollsStayWithinTheirLimits) {
    const DataTables& t = Shipped();
    for (int g = 0; g < t.weaponData.RowCount(); ++g) {
        const auto& w = t.weaponData.Row(g);
        EXPECT_LE(w.MinAttack, w.MaxAttack) << g;
        EXPECT_LE(w.MinCritical, w.MaxCritical) << g;
        // Distinct numbers from 1..69 run out after 69 draws. A MaxCritical of 66 gives 66 + 3 =
        // 69 and just fits; 67 would ask for 70.
        EXPECT_LE(w.MaxCritical + 3, 69) << g;  // the critical roll draws distinct numbers of 1..69
        EXPECT_LE(w.MinPrice, w.MaxPrice) << g;
    }
    for (int g = 0; g < t.shieldData.RowCount(); ++g) {
        const auto& s = t.shieldData.Row(g);
        EXPECT_LE(s.MinDefence, s.MaxDefence) << g;
        EXPECT_LE(s.MaxDefence, 1.0f) << g;
        EXPECT_LE(s.MinSkillPoint, s.MaxSkillPoint) << g;
    }
    for (int i = 0; i < t.smithyData.RowCount(); ++i) {
        const auto& r = t.smithyData.Row(i);
        // Each fill value is a fraction of a whole, so both 0 and 1 are allowed.
        for (float fill : {r.Avalue, r.Dvalue, r.Svalue}) EXPECT_TRUE(fill >= 0 && fill <= 1) << i;
    }
}

}  // namespace
}  // namespace vrpg
