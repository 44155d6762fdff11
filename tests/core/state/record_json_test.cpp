/*
 * Checks the JSON form of the save records in both directions: record to text with RecordToJson,
 * and text back to a record with RecordFromJson, each driven by a member layout. The tests start
 * from the stored player and hexagon fixtures, either dumping a record and reading it back or
 * editing the fixture's JSON before reading it. Between them they pin key order, line layout,
 * exact float values, the sign of zero and the error text for refused input. A refused text gives
 * an empty result and a message naming the problem.
 */
#include "core/state/record_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/core/state/state_fixtures.h"

namespace vrpg {
namespace {

TEST(SaveRecordJson, DumpReadsBackToTheSameRecordAndKeepsTheFixtureLayout) {
    auto player = testing::FixturePlayer();
    std::string dumped = RecordToJson(player, PlayerDataLayout());
    std::string error;
    EXPECT_EQ(RecordFromJson(dumped, PlayerDataLayout(), &error), player) << error;
    // The hexagon dump has to equal its fixture character for character; the player's is held to
    // its values, key order and line count.
    EXPECT_EQ(RecordToJson(testing::FixtureHexagon(), HexagonDataLayout()),
              testing::ReadFixtureText("saves/hexagon-seed1.sav.json"));
    // Same keys in the same order as the fixture, line by line, arrays on one line.
    auto expected = nlohmann::ordered_json::parse(testing::ReadFixtureText("saves/player-seed1.sav.json"));
    auto actual = nlohmann::ordered_json::parse(dumped);
    // ordered_json keeps keys as they stood in the text; the plain json type would sort them and
    // hide a wrong order.
    std::vector<std::string> expectedKeys, actualKeys;
    for (auto& [k, v] : expected.items()) expectedKeys.push_back(k);
    for (auto& [k, v] : actual.items()) actualKeys.push_back(k);
    EXPECT_EQ(actualKeys, expectedKeys);
    // One line for each of the 121 player members plus one for each brace gives 123, so an array
    // spread over several lines would raise the count.
    EXPECT_EQ(std::count(dumped.begin(), dumped.end(), '\n'), 123);
}

TEST(SaveRecordJson, FloatsComeOutShortestAndReadBackExactly) {
    PlayerData p = testing::FixturePlayer();
    p.farm_CurrentTime = {0.1f,          3.4028235e38f, 1e-45f,    -0.0f,
                          std::nanf(""), INFINITY,      -INFINITY, 16777217.0f};
    std::string json = RecordToJson(p, PlayerDataLayout());
    // 16777217 is 2^24 + 1, which a float can't hold, so the literal is already 16777216 before it
    // is written. NaN and the infinities have no JSON number form and go out as strings.
    EXPECT_NE(json.find("\"farm_CurrentTime\": [0.1, 3.4028235e+38, 1e-45, -0.0, \"NaN\", "
                        "\"Infinity\", \"-Infinity\", "
                        "16777216]"),
              std::string::npos);
    std::string error;
    auto back = RecordFromJson(json, PlayerDataLayout(), &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->farm_CurrentTime.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // Bits are compared because -0.0 == 0.0 would hide a lost sign. NaN, at index 4, is only
        // checked for being NaN, since its text carries no payload bits.
        uint32_t a, b;
        std::memcpy(&a, &p.farm_CurrentTime[i], 4);
        std::memcpy(&b, &back->farm_CurrentTime[i], 4);
        if (i == 4)
            EXPECT_TRUE(std::isnan(back->farm_CurrentTime[i]));
        else
            EXPECT_EQ(a, b) << i;
    }
}

TEST(SaveRecordJson, EveryWayOfWritingNegativeZeroKeepsItsSign) {
    // The other side's dumps write a float member's negative zero as a bare "-0".
    auto base = testing::ReadFixtureText("saves/player-seed1.sav.json");
    const std::string key = "\"farm_CurrentTime\": [";
    size_t at = base.find(key);
    ASSERT_NE(at, std::string::npos);
    struct Case {
        const char* written;
        bool negative;
    };
    // "-0" is the hard case: read as an integer it becomes plain 0 and the sign is gone. "0"
    // guards against giving every zero a sign.
    for (Case c : {Case{"-0", true}, Case{"-0.0", true}, Case{"-0e0", true}, Case{"-0E+3", true},
                   Case{"0", false}, Case{"-0.5", true}}) {
        std::string json = base;
        size_t end = json.find(']', at);
        // Each pass edits a fresh copy of base, so the offset found once stays right. The list
        // becomes, for example, [-0, 1].
        json.replace(at + key.size(), end - at - key.size(), std::string(c.written) + ", 1");
        std::string error;
        auto back = RecordFromJson(json, PlayerDataLayout(), &error);
        ASSERT_TRUE(back) << c.written << ": " << error;
        EXPECT_EQ(std::signbit(back->farm_CurrentTime.at(0)), c.negative) << c.written;
    }
    // A whole-number member written as "-0" is 0, and "-0" inside a text stays as written.
    auto j = nlohmann::ordered_json::parse(base);
    j["currentLevel"] = 7;
    // The text itself holds backslashes and quotes, so dump() writes an escaped backslash directly
    // before an escaped quote, and the "-0" after it is still inside the string.
    j["playerName"] = "-0 \\\"-0\\\"";
    std::string edited = j.dump();
    size_t level = edited.find("\"currentLevel\":7");
    ASSERT_NE(level, std::string::npos);
    // The token is swapped in the text, as an integer set through the JSON object would be dumped
    // as 0. The 16 is the length of "currentLevel":7 with its quotes; dump() without an indent
    // puts no space after the colon.
    edited.replace(level, 16, "\"currentLevel\":-0");
    std::string error;
    auto back = RecordFromJson(edited, PlayerDataLayout(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->currentLevel, 0);
    EXPECT_EQ(back->playerName, RecordText("-0 \\\"-0\\\""));
}

TEST(SaveRecordJson, RejectsJsonThatIsNotARecord) {
    auto base = nlohmann::ordered_json::parse(testing::ReadFixtureText("saves/hexagon-seed1.sav.json"));
    struct Case {
        const char* name;
        std::function<void(nlohmann::ordered_json&)> edit;
        const char* error;
    };
    const Case cases[] = {
        {"missing key", [](auto& j) { j.erase("hexagonWinPoint"); }, "member hexagonWinPoint is missing"},
        {"unknown key", [](auto& j) { j["hexagonWinPoints"] = 1; }, "unknown member hexagonWinPoints"},
        {"fraction for an int", [](auto& j) { j["hexagonWinPoint"] = 1.5; },
         "hexagonWinPoint: expected a whole"},
        {"int beyond 32 bits", [](auto& j) { j["hexagonWinPoint"] = 2147483648LL; },
         "hexagonWinPoint: expected"},
        {"text for an int", [](auto& j) { j["hexagonWinPoint"] = "7"; }, "hexagonWinPoint: expected"},
        {"array too long", [](auto& j) { j["hexagonSoldierAmount"].push_back(1); }, "6 elements, at most 5"},
        {"array element wrong", [](auto& j) { j["hexagonSoldierAmount"][2] = nullptr; },
         "hexagonSoldierAmount[2]"},
        {"scalar for an array", [](auto& j) { j["hexagonSoldierAmount"] = 3; }, "expected a list"},
        {"not an object", [](auto& j) { j = nlohmann::ordered_json::array(); }, "expected a JSON object"},
    };
    for (const auto& c : cases) {
        // Every case damages its own copy, so its message can come from that one edit alone.
        auto j = base;
        c.edit(j);
        std::string error;
        EXPECT_FALSE(RecordFromJson(j.dump(), HexagonDataLayout(), &error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(RecordFromJson("{\"a\": ", HexagonDataLayout(), &error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;

    // Floats beyond single precision, and the strings that stand for NaN and infinities only.
    auto p = nlohmann::ordered_json::parse(testing::ReadFixtureText("saves/player-seed1.sav.json"));
    // 1e39 fits a double but exceeds the largest float, about 3.4e38; "nan" differs from the
    // accepted "NaN" only in case.
    for (nlohmann::ordered_json bad : {nlohmann::ordered_json(1e39), nlohmann::ordered_json("nan")}) {
        auto j = p;
        j["eventTime"] = bad;
        EXPECT_FALSE(RecordFromJson(j.dump(), PlayerDataLayout(), &error)) << bad;
        EXPECT_NE(error.find("eventTime: expected a number"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vrpg
