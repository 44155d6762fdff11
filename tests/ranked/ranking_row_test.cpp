// The ranking row text and the opponent list reply: how rows are read into the list, what
// becomes a default row, and which downloaded values are kept inside the ranges the list
// allows.
#include <gtest/gtest.h>

#include "engine/net/web_reply.h"
#include "ranked/hexagon_data_process.h"
#include "ranked/hexagon_user_data.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

constexpr const char* kRow = "Kim/120/22/3/2/4/5/300/0.75/2/12/3/9/0/0/0/0/0/3/1/2/4/2/1";

HexagonUserData Kim() {
    HexagonUserData r;
    r.userName = "Kim";
    r.userPoint = 120;
    r.userLevel = 22;
    r.weaponIndex = 3;
    r.weaponType = 2;
    r.shieldIndex = 4;
    r.armorIndex = 5;
    r.weaponAttack = 300;
    r.shieldDefence = 0.75f;
    r.golemIndex = 2;
    r.golemLevel = 12;
    r.magicmonIndex = 3;
    r.magicmonLevel = 9;
    r.sockets = {0, 0, 0, 0, 0, 3, 1, 2, 4, 2, 1};
    return r;
}

// The reply's list of the lobby: 70 scene rows, overwritten by a reply body.
struct ReplyTest : testing::GameFixture {
    HexagonDataProcess& list = engine.NewObject("Lobby")->AddComponent<HexagonDataProcess>();
    HexagonUserData sceneRow;
    ReplyTest() {
        sceneRow.userName = "Scene";
        sceneRow.userPoint = 7;
        list.userData.assign(70, sceneRow);
    }
    void Reply(const std::string& body) {
        list.webData = SplitReply(body);
        list.AddUserData();
    }
};

TEST(RankingRow, RowTextsReadAsTheirValuesOrTheDefaultRow) {
    HexagonUserData notANumber = Kim();
    notANumber.userPoint = 0;
    HexagonUserData badDefence = Kim();
    badDefence.shieldDefence = 0;
    HexagonUserData spaced = Kim();
    spaced.userName = " Kim ";
    struct Case {
        const char* what;
        std::string text;
        int index;
        HexagonUserData expected;
    } cases[] = {
        {"24 values", kRow, 0, Kim()},
        {"30 values: the first 24 count", std::string(kRow) + "/9/9/9/9/9/9", 0, Kim()},
        {"23 values", "Kim/120/22/3/2/4/5/300/0.75/2/12/3/9/0/0/0/0/0/3/1/2/4/2", 4, DefaultRankingRow(4)},
        {"empty", "", 0, DefaultRankingRow(0)},
        {"points not a number", "Kim/lots/22/3/2/4/5/300/0.75/2/12/3/9/0/0/0/0/0/3/1/2/4/2/1", 0, notANumber},
        {"defence not a real", "Kim/120/22/3/2/4/5/300/0,75/2/12/3/9/0/0/0/0/0/3/1/2/4/2/1", 0, badDefence},
        {"numbers with white space", "Kim/ 120 /22/3/2/4/5/300/ 0.75/2/12/3/9/0/0/0/0/0/3/1/2/4/2/1", 0,
         Kim()},
        {"the name is not trimmed", " Kim /120/22/3/2/4/5/300/0.75/2/12/3/9/0/0/0/0/0/3/1/2/4/2/1", 0,
         spaced},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRankingRow(c.text, c.index), c.expected) << c.what;

    HexagonUserData user4 = DefaultRankingRow(4);
    EXPECT_EQ(user4.userName, "User4");
    EXPECT_EQ(user4.userPoint, 1);
    EXPECT_EQ(user4.sockets, (std::array<int, 11>{0, 0, 0, 0, 0, 3, 1, 1, 4, 2, 2}));
}

// Values that later pick a model, a table row or a soldier never leave the ranges the
// upload keeps; a bad one takes the value the upload would send instead.
TEST(RankingRow, ValuesThatPickSomethingAreKeptInRange) {
    struct Case {
        int pos;
        const char* value;
        int HexagonUserData::*field;
        int expected;
    } cases[] = {
        {2, "99", &HexagonUserData::userLevel, 10},
        {2, "-3", &HexagonUserData::userLevel, 10},
        {2, "45", &HexagonUserData::userLevel, 45},
        {3, "10", &HexagonUserData::weaponIndex, 1},
        {3, "2147483647", &HexagonUserData::weaponIndex, 1},
        {4, "3", &HexagonUserData::weaponType, 1},
        {5, "13", &HexagonUserData::shieldIndex, 1},
        {6, "11", &HexagonUserData::armorIndex, 0},
        {6, "-1", &HexagonUserData::armorIndex, 0},
        {9, "6", &HexagonUserData::golemIndex, 0},
        {10, "0", &HexagonUserData::golemLevel, 1},
        {10, "31", &HexagonUserData::golemLevel, 1},
        {11, "9", &HexagonUserData::magicmonIndex, 0},
        {12, "40", &HexagonUserData::magicmonLevel, 1},
        // Weapon attack picks nothing: it is read as sent.
        {7, "99999", &HexagonUserData::weaponAttack, 99999},
    };
    for (const Case& c : cases) {
        std::vector<std::string> values = SplitText(kRow, '/');
        values[static_cast<size_t>(c.pos)] = c.value;
        std::string text;
        for (size_t i = 0; i < values.size(); ++i) text += (i ? "/" : "") + values[i];
        EXPECT_EQ(ParseRankingRow(text, 0).*c.field, c.expected) << "value " << c.pos << " = " << c.value;
    }

    // Sockets keep only the classes they take, else they are empty: an Ogre in a Worrior
    // socket, an Archer in an Ogre socket, a Wizard in an Archer socket, an unknown code.
    HexagonUserData soldiers = ParseRankingRow("X/1/10/1/1/1/1/50/0.5/1/20/1/15/3/0/0/0/0/1/4/1/4/9/-1", 0);
    EXPECT_EQ(soldiers.sockets, (std::array<int, 11>{5, 0, 0, 0, 0, 5, 5, 1, 4, 5, 5}));
}

TEST_F(ReplyTest, ReplyRowsOverwriteTheListInOrderAndTheRestKeepsTheSceneRows) {
    Reply(std::string("  \n") + kRow + ",\nLee/5/10/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2");
    EXPECT_EQ(list.userData[0], Kim());             // leading white space of the first row is dropped
    EXPECT_EQ(list.userData[1].userName, "\nLee");  // later rows are not trimmed
    EXPECT_EQ(list.userData[2], sceneRow);
    EXPECT_EQ(list.userData[69], sceneRow);
    EXPECT_EQ(list.serverRowCount, 2);
}

TEST_F(ReplyTest, EmptyAndCommaEndedRepliesGiveDefaultRowsAtTheirPlaces) {
    Reply("");
    EXPECT_EQ(list.userData[0], DefaultRankingRow(0));
    EXPECT_EQ(list.userData[1], sceneRow);

    Reply(std::string(kRow) + ",");
    EXPECT_EQ(list.userData[0], Kim());
    EXPECT_EQ(list.userData[1], DefaultRankingRow(1));
}

TEST_F(ReplyTest, RowsBeyondTheListAreIgnored) {
    std::string body;
    for (int i = 0; i < 75; ++i) body += (i ? "," : "") + std::string(kRow);
    Reply(body);
    EXPECT_EQ(list.userData.size(), 70u);
    EXPECT_EQ(list.userData[69], Kim());
    EXPECT_EQ(list.serverRowCount, 70);
}

TEST(RankingRow, TheParsingRulesAreTheListsOwn) {
    EXPECT_EQ(HexagonDataProcess::StringToInt(" -12 "), -12);
    EXPECT_EQ(HexagonDataProcess::StringToInt("12a"), 0);
    EXPECT_EQ(HexagonDataProcess::StringToInt("4294967296"), 0);
    EXPECT_FLOAT_EQ(HexagonDataProcess::StringToFloat("5e-1"), 0.5f);
    EXPECT_FLOAT_EQ(HexagonDataProcess::StringToFloat("nan"), 0.0f);
}

}  // namespace
}  // namespace vrpg
