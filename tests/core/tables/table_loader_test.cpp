/*
 * Checks how CSV text becomes typed tables and which message each kind of fault gives. Most tests
 * pass a short text through Fill, which parses it and fills one table, an empty string meaning
 * success. The last two go through LoadDataTables with a scratch folder, where files can be
 * missing or broken. Expected messages are compared in full, so a change of wording in the loader
 * has to be repeated here.
 */
#include "core/tables/table_loader.h"

#include <gtest/gtest.h>

#include "core/tables/data_tables.h"
#include "engine/io/csv_reader.h"
#include "tests/core/tables/table_test_support.h"

namespace vrpg {
namespace {

// Faults found while filling come back as the returned text, with "T.csv" as the file name. A
// parse fault is a test failure of its own, and is checked with EXPECT because ASSERT cannot be
// used in a function that returns a value.
template <typename Table>
std::string Fill(const std::string& text, Table& table) {
    CsvDocument doc = ParseCsv(text);
    EXPECT_TRUE(doc.ok()) << doc.error;
    return FillTable(doc, "T.csv", table);
}

// The second row carries a negative fraction, so the sign and the decimals of a float column are
// both covered.
TEST(TableLoader, ReadsEveryColumnTypeInFileOrder) {
    EnemyDataList enemies;
    ASSERT_EQ(Fill("Index,Level,NomalDamage,MaxHp,StunTime,StunDamag\n"
                   "0,1,20,80,2.05,6\n"
                   "1,2,26,122,-0.5,7\n",
                   enemies),
              "");
    ASSERT_EQ(enemies.RowCount(), 2);
    const auto& row = enemies.Row(1);
    EXPECT_EQ(row.Level, 2);
    EXPECT_EQ(row.NomalDamage, 26);
    EXPECT_EQ(row.MaxHp, 122);
    EXPECT_FLOAT_EQ(row.StunTime, -0.5f);
    EXPECT_EQ(row.StunDamag, 7);
}

// Inside quotes, commas and line breaks belong to the text and a doubled quote stands for one, so
// this single row spans two lines of the file.
TEST(TableLoader, TextsKeepQuotedCommasQuotesAndLineBreaks) {
    DescriptionList descriptions;
    ASSERT_EQ(Fill("Index,desKor,desEng,desJap\n"
                   "0,\"골드, 은\",\"Gold, \"\"silver\"\"\",\"一行目\n二行目\"\n",
                   descriptions),
              "");
    const auto& row = descriptions.Row(0);
    EXPECT_EQ(row.desKor, "골드, 은");
    EXPECT_EQ(row.desEng, "Gold, \"silver\"");
    EXPECT_EQ(row.desJap, "一行目\n二行目");
}

// The header stands once at the top and serves both sheets. The draft sheet has three rows and
// other numbers, so a RowCount of 3 or a MaxHp of 9999 would show that the wrong sheet, or both
// together, had been read.
TEST(TableLoader, OnlyTheFirstSheetIsAddressedAndEverySheetIsKept) {
    PlayerDataList players;
    ASSERT_EQ(Fill("Index,Level,MaxExp,MaxHp,BaseAttack\n"
                   "#sheet Live\n"
                   "0,1,100,850,10\n"
                   "1,2,200,900,12\n"
                   "#sheet Draft balance\n"
                   "0,1,999,9999,99\n"
                   "1,2,999,9999,99\n"
                   "2,3,999,9999,99\n",
                   players),
              "");
    ASSERT_EQ(players.sheets.size(), 2u);
    EXPECT_EQ(players.sheets[0].name, "Live");
    EXPECT_EQ(players.sheets[1].name, "Draft balance");
    EXPECT_EQ(players.RowCount(), 2);
    EXPECT_EQ(players.Row(0).MaxHp, 850);
    EXPECT_EQ(players.Row(1).MaxExp, 200);
}

// The first row comes before the first #sheet line, so it goes into a sheet with an empty name and
// "Old" becomes the second one.
TEST(TableLoader, RowsBeforeAnySheetLineFormAnUnnamedFirstSheet) {
    GemNameList gems;
    ASSERT_EQ(Fill("Index,Name,NameEng,NameJap\n0,루비,Ruby,ルビー\n#sheet Old\n0,a,b,c\n", gems), "");
    ASSERT_EQ(gems.sheets.size(), 2u);
    EXPECT_EQ(gems.sheets[0].name, "");
    EXPECT_EQ(gems.Row(0).NameEng, "Ruby");
}

// Each fault stops the load with one message naming the file, the line, and where it applies
// the row (position in its sheet) and the column.
TEST(TableLoader, FaultsNameFileLineRowAndColumn) {
    const std::string header = "Index,Level,MaxExp,MaxHp,BaseAttack\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"missing column", "Index,Level,MaxExp,MaxHp\n0,1,100,850\n",
         "T.csv:1: header: column \"BaseAttack\" is missing"},
        {"unknown column", "Index,Level,MaxExp,MaxHp,BaseAttack,Speed\n",
         "T.csv:1: header, column 6: \"Speed\" is not a column of this table"},
        {"repeated column", "Index,Level,Level,MaxExp,MaxHp,BaseAttack\n",
         "T.csv:1: header: column \"Level\" appears twice"},
        {"columns out of order", "Index,MaxExp,Level,MaxHp,BaseAttack\n",
         "T.csv:1: header, column 2: \"MaxExp\" stands where \"Level\" belongs"},
        {"bad whole number", header + "0,1,100,850,10\n1,2,1o0,900,12\n",
         "T.csv:3: row 1, column MaxExp: \"1o0\" is not a whole number"},
        {"fraction in a whole-number column", header + "0,1,100,850.5,10\n",
         "T.csv:2: row 0, column MaxHp: \"850.5\" is not a whole number"},
        {"padded number", header + "0,1, 100,850,10\n",
         "T.csv:2: row 0, column MaxExp: \" 100\" is not a whole number"},
        {"empty number", header + "0,1,,850,10\n",
         "T.csv:2: row 0, column MaxExp: the value is empty, a whole number is needed"},
        {"too few values", header + "0,1,100,850\n", "T.csv:2: row 0 has 4 values, the header has 5"},
        {"row counted within its sheet", header + "0,1,1,1,1\n#sheet B\n0,1,1,1,1\n1,x,1,1,1\n",
         "T.csv:5: row 1, column Level: \"x\" is not a whole number"},
        {"quoted comma in a number", header + "0,1,\"1,000\",850,10\n",
         "T.csv:2: row 0, column MaxExp: \"1,000\" is not a whole number"},
        {"line after a text with a line break", header + "0,1,\"1\n2\",850,10\n",
         "T.csv:2: row 0, column MaxExp: \"1\n2\" is not a whole number"},
    };
    for (const auto& c : cases) {
        // A new table for each case keeps rows from an earlier fill out of the next one.
        PlayerDataList players;
        EXPECT_EQ(Fill(c.text, players), c.message) << c.what;
    }

    EnemyDataList enemies;
    // The comma in 2,5s splits the value in two, giving 7 values for 6 columns. The count is
    // reported although "5s" would not be a number either.
    EXPECT_EQ(Fill("Index,Level,NomalDamage,MaxHp,StunTime,StunDamag\n0,1,20,80,2,5s,6\n", enemies),
              "T.csv:2: row 0 has 7 values, the header has 6");
    EXPECT_EQ(Fill("Index,Level,NomalDamage,MaxHp,StunTime,StunDamag\n0,1,20,80,fast,6\n", enemies),
              "T.csv:2: row 0, column StunTime: \"fast\" is not a number");
}

// The folder is empty, so every table is missing, yet the error names PlayerDataList alone.
TEST(LoadDataTables, MissingFileStopsAtThatTable) {
    testing::ScratchDir dir("missing");
    DataTablesLoad load = LoadDataTables(dir.path());
    EXPECT_FALSE(load.ok());
    EXPECT_EQ(load.error, (dir.path() / "PlayerDataList.csv").string() + ": the file does not exist");
}

TEST(LoadDataTables, FirstFaultIsTheOneReported) {
    // Every shipped table copied, then one broken: the error names that one file only.
    testing::ScratchDir dir("broken");
    const std::filesystem::path shipped = std::filesystem::path(VRPG_CONTENT_DIR) / "tables";
    for (const auto& entry : std::filesystem::directory_iterator(shipped))
        std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
    // The untouched copy has to load first; only then can the later failure be put down to the one
    // file that is replaced.
    ASSERT_TRUE(LoadDataTables(dir.path()).ok());

    dir.Write("ShopDialogList.csv", "Index,ShopDialogKor,ShopDialogEng,ShopDialogJap\n0,\"open\n");
    DataTablesLoad load = LoadDataTables(dir.path());
    EXPECT_FALSE(load.ok());
    // A failed load hands out no tables at all, not even the ones that were read without a fault.
    EXPECT_FALSE(load.tables.has_value());
    EXPECT_EQ(load.error,
              (dir.path() / "ShopDialogList.csv").string() + ":2: a quoted field is never closed");
}

}  // namespace
}  // namespace vrpg
