/*
 * Covers the lookups that turn a row number, level or random draw into text or a row. TextLookup
 * chooses a column by language code and sometimes by a selector, RowLookup reads level tables at
 * level minus one, and DrawEventLossRow picks a loss row whose cost and texts belong together. The
 * tables are built in code, with Index values that disagree with positions wherever that matters.
 * A LogCapture counts the errors, because a missing row must be logged while an unknown language
 * or selector must stay silent.
 */
#include "core/tables/text_lookup.h"

#include <gtest/gtest.h>

#include <set>

#include "core/tables/event_loss.h"
#include "core/tables/row_lookup.h"
#include "engine/core/log.h"
#include "tests/core/tables/table_test_support.h"

namespace vrpg {
namespace {

using testing::SetRows;

// Rows whose Index column disagrees with their position, so any lookup by Index shows.
DataTables SmallTables() {
    // Description row 0 has Index 7 and row 1 has Index 0, so a search for Index 0 would return
    // "one" where position 0 gives "zero".
    DataTables t;
    SetRows(t.descriptionData, DescriptionList::Param{7, "영", "zero", "零"},
            DescriptionList::Param{0, "일", "one", "一"});
    SetRows(t.gemData, GemNameList::Param{5, "루비", "Ruby", "ルビー"});
    // The values follow the declared column order, which is uneven here: Korean seed and plant,
    // then English and Japanese seed, then English and Japanese plant.
    SetRows(t.plantData, PlantNameList::Param{3, "밀 씨앗", "밀", "Wheat Seed", "小麦の種", "Wheat", "小麦"});
    WeaponDataList::Param weapon{};
    weapon.SwordNameKor = "검", weapon.SwordNameEng = "Sword", weapon.SwordNameJap = "剣";
    weapon.AxeNameKor = "도끼", weapon.AxeNameEng = "Axe", weapon.AxeNameJap = "斧";
    weapon.MaceNameKor = "철퇴", weapon.MaceNameEng = "Mace", weapon.MaceNameJap = "メイス";
    SetRows(t.weaponData, weapon);
    QuestDataList::Param quest{};
    quest.ChapterEng = "chapter", quest.TItleEng = "title", quest.AreaEng = "area";
    quest.TargetEng = "target", quest.DescriptionEng = "description", quest.TItleJap = "題";
    // A blank row comes first, so the filled quest is at position 1 and the quest lookups below
    // ask for row 1.
    SetRows(t.questData, QuestDataList::Param{}, quest);
    return t;
}

// Codes 1, 2 and 3 select Korean, English and Japanese. The codes just outside that range, 0 and
// 4, and the negative one give empty text although the rows exist.
TEST(TextLookup, LanguageCodePicksTheColumn) {
    DataTables t = SmallTables();
    struct Case {
        int code;
        const char* description1;
        const char* gem;
        const char* seed;
        const char* plant;
    } cases[] = {
        {1, "일", "루비", "밀 씨앗", "밀"},
        {2, "one", "Ruby", "Wheat Seed", "Wheat"},
        {3, "一", "ルビー", "小麦の種", "小麦"},
        {0, "", "", "", ""},
        {4, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const auto& c : cases) {
        TextLookup text(t, c.code);
        EXPECT_EQ(text.GetDescription(1), c.description1) << "code " << c.code;
        EXPECT_EQ(text.GetGemName(0), c.gem) << "code " << c.code;
        EXPECT_EQ(text.GetSeedName(0), c.seed) << "code " << c.code;
        EXPECT_EQ(text.GetPlantName(0), c.plant) << "code " << c.code;
    }
}

TEST(TextLookup, RowsAreAddressedByPositionNotByIndex) {
    DataTables t = SmallTables();
    TextLookup english(t, 2);
    EXPECT_EQ(english.GetDescription(0), "zero");  // its Index column says 7
    EXPECT_EQ(english.GetDescription(1), "one");   // its Index column says 0
    EXPECT_EQ(english.GetGemName(0), "Ruby");      // its Index column says 5
}

TEST(TextLookup, OnlyTheFirstSheetIsRead) {
    DataTables t = SmallTables();
    // The extra sheet has its own rows 0 and 1, so reading the last sheet instead of the first
    // would return "second sheet".
    t.descriptionData.sheets.push_back({"old", {{0, "x", "second sheet", "x"}, {1, "y", "y", "y"}}});
    EXPECT_EQ(TextLookup(t, 2).GetDescription(0), "zero");
    EXPECT_EQ(RowLookup(t).GetQuestData(1).TItleEng, "title");
}

TEST(TextLookup, SelectorPicksTheColumnTripleAndOthersAreEmpty) {
    DataTables t = SmallTables();
    TextLookup english(t, 2);
    EXPECT_EQ(english.GetWeaponName(0, 0), "Sword");
    EXPECT_EQ(english.GetWeaponName(0, 1), "Axe");
    EXPECT_EQ(english.GetWeaponName(0, 2), "Mace");
    EXPECT_EQ(TextLookup(t, 3).GetWeaponName(0, 2), "メイス");
    // The position in this array is the selector: 0 chapter, 1 title, 2 area, 3 target, 4
    // description.
    const char* quest[] = {"chapter", "title", "area", "target", "description"};
    for (int type = 0; type < 5; ++type) EXPECT_EQ(english.GetQuestDescription(1, type), quest[type]);
    EXPECT_EQ(TextLookup(t, 3).GetQuestDescription(1, 1), "題");

    // Weapon row 0 and quest row 1 do exist, so the empty results for them come from the selector
    // alone.
    LogCapture log;
    EXPECT_EQ(english.GetWeaponName(0, 3), "");
    EXPECT_EQ(english.GetWeaponName(0, -1), "");
    EXPECT_EQ(english.GetQuestDescription(1, 5), "");
    EXPECT_EQ(english.GetSmithyName(0, 3), "");           // SmithyNameList is empty here:
    EXPECT_EQ(english.GetNpcQuestDescription(0, 2), "");  // a bad selector reads no table,
    EXPECT_EQ(english.GetBusinessDialog(0, 4), "");       // so nothing is logged
    EXPECT_EQ(log.lines().size(), 0u);
}

// The language code is checked before the row is looked up. With a valid code each of these calls
// would log a missing row, so an empty log proves that no table was read.
TEST(TextLookup, UnknownLanguageCodeTouchesNoTable) {
    DataTables empty;  // every lookup below would miss its row
    LogCapture log;
    TextLookup none(empty, 0);
    EXPECT_EQ(none.GetDescription(0), "");
    EXPECT_EQ(none.GetNpcName(40), "");
    EXPECT_EQ(none.GetWeaponName(0, 1), "");
    EXPECT_EQ(none.GetQuestDescription(3, 2), "");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST(TextLookup, MissingRowGivesEmptyTextAndOneLoggedLine) {
    DataTables t = SmallTables();
    LogCapture log;
    TextLookup english(t, 2);
    // The table holds rows 0 and 1, so 2 is the first position past its end.
    EXPECT_EQ(english.GetDescription(2), "");
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("DescriptionList: no row 2 (the first sheet holds 2 rows)"));

    // Clearing restarts the count, so the two errors expected below belong to the negative row and
    // to the table without a sheet.
    log.Clear();
    EXPECT_EQ(english.GetDescription(-1), "");
    EXPECT_EQ(english.GetFishName(0), "");  // no sheet at all
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("FishNameList: no row 0 (the table has no sheet)"));
}

// Level n is read at position n - 1: level 2 gives the second row, and level 46 looks for position
// 45, the number that appears in the log line.
TEST(RowLookup, LevelTablesAreReadAtLevelMinusOne) {
    DataTables t;
    SetRows(t.playerData, PlayerDataList::Param{0, 1, 100, 850, 10},
            PlayerDataList::Param{0, 2, 200, 950, 14});
    SetRows(t.castleData, CastleDataList::Param{9, 1, 500}, CastleDataList::Param{9, 2, 650});
    RowLookup rows(t);
    EXPECT_EQ(rows.GetPlayerData(1).MaxHp, 850);
    EXPECT_EQ(rows.GetPlayerData(2).BaseAttack, 14);
    EXPECT_EQ(rows.GetCastleData(2).CastleMaxHp, 650);

    LogCapture log;
    // A missing row yields a blank row with zeroes in its fields and a logged error, so callers
    // can read the result without a check.
    const auto& missing = rows.GetPlayerData(46);
    EXPECT_EQ(missing.MaxHp, 0);
    EXPECT_EQ(missing.Level, 0);
    EXPECT_EQ(rows.GetEnemyData(1).MaxHp, 0);  // no sheet
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("PlayerDataList: no row 45"));
}

// Builds rows 0 to last, both included. The English text of each row is its own number, so a test
// can turn a returned line back into the row it came from.
DataTables DescriptionsUpTo(int last) {
    DataTables t;
    t.descriptionData.sheets.push_back({});
    for (int i = 0; i <= last; ++i) {
        std::string n = std::to_string(i);
        t.descriptionData.sheets[0].list.push_back({i, "k" + n, n, "j" + n});
    }
    return t;
}

// The set is sorted, so its first and last entries are the lowest and highest rows drawn. For 235
// to 245 they must be 235 and 244, and a size of 10 shows that no row between them is unreachable.
// 400 draws over at most ten rows make a missed row practically impossible, and the seed is fixed.
TEST(TextLookup, RandomLinesStayInTheirRangesWithTheTopExcluded) {
    DataTables t = DescriptionsUpTo(400);
    TextLookup english(t, 2);
    RandomStream random(7);
    struct Case {
        const std::string& (TextLookup::*getter)(RandomStream&) const;
        int lo, hi;  // hi excluded
    } cases[] = {
        {&TextLookup::GetPickItemDialog, 235, 245},
        {&TextLookup::GetPickNpcQuesItemDialog, 372, 377},
        {&TextLookup::GetPullItemDialog, 250, 255},
        {&TextLookup::GetPickFruitDialog, 288, 293},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(std::stoi((english.*c.getter)(random)));
        EXPECT_EQ(*seen.begin(), c.lo);
        EXPECT_EQ(*seen.rbegin(), c.hi - 1);
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.hi - c.lo));
    }
}

TEST(TextLookup, RandomLineDrawsEvenWithoutALanguage) {
    // The stream must advance the same in every language, or later draws would differ.
    DataTables t = DescriptionsUpTo(300);
    // Both streams start from the same seed and should each make one draw. If code 0 returned
    // without drawing, a would be one step behind b, and the wide range below would almost surely
    // give two different numbers.
    RandomStream a(11), b(11);
    EXPECT_EQ(TextLookup(t, 0).GetPickItemDialog(a), "");
    TextLookup(t, 2).GetPickItemDialog(b);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(EventLoss, CostAndTextsComeFromTheOneDrawnRow) {
    DataTables t;
    t.LossData.sheets.push_back({});
    for (int i = 0; i < 5; ++i) {
        // The row number is built into the cost and into all nine texts, so a value taken from
        // another row is recognised at once. The letters mark the column: m, c, p for mine,
        // carriage, port and k, e, j for the language.
        std::string n = std::to_string(i);
        // Index deliberately out of step with the position.
        t.LossData.sheets[0].list.push_back({40 - i, 100 + i, "mk" + n, "ck" + n, "pk" + n, "me" + n,
                                             "ce" + n, "pe" + n, "mj" + n, "cj" + n, "pj" + n});
    }
    RandomStream random(3);
    std::set<int> rowsDrawn;
    for (int i = 0; i < 200; ++i) {
        // Copying the stream before the draw lets the test repeat the same draw and predict the
        // row.
        RandomStream replay = random;
        const int row = DrawEventLossRow(t, random);
        EXPECT_EQ(row, replay.Range(0, 5));  // exactly one draw over the whole list
        rowsDrawn.insert(row);
        const std::string n = std::to_string(row);
        EXPECT_EQ(t.LossData.Row(row).LossCost, 100 + row);
        EXPECT_EQ(TextLookup(t, 2).GetMineLossDialog(row), "me" + n);
        EXPECT_EQ(TextLookup(t, 1).GetCarriageLossDialog(row), "ck" + n);
        EXPECT_EQ(TextLookup(t, 3).GetPortLossDialog(row), "pj" + n);
    }
    // All five positions must turn up, the last one included, as the upper bound of 5 is itself
    // excluded.
    EXPECT_EQ(rowsDrawn, (std::set<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace vrpg
