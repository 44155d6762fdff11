/*
 * Pins the values a new game starts with and follows player and hexagon state into save records
 * and back. Live state holds arrays of fixed length, while a record holds vectors of any length
 * and texts that may be null, so the copy tests cover short arrays, null texts and fields the
 * record does not carry. The first-run values are checked both by hand-picked samples and, field
 * by field through the record layout, against a stored JSON file.
 */
#include "core/state/player_state.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/state/hexagon_data.h"
#include "core/state/player_data.h"
#include "core/state/record_json.h"
#include "engine/core/log.h"
#include "tests/core/state/state_fixtures.h"
#include "tests/support/test_files.h"

namespace vrpg {
namespace {

TEST(PlayerFirstRun, LanguageComesFromTheDevice) {
    // A language without a code of its own gets 2, the same as English.
    const std::pair<SystemLanguage, int> cases[] = {{SystemLanguage::Korean, 1},
                                                    {SystemLanguage::Japanese, 3},
                                                    {SystemLanguage::English, 2},
                                                    {SystemLanguage::Other, 2}};
    for (auto [language, code] : cases) {
        PlayerState p;
        p.selectLanguage = 3;  // a choice made before is overwritten
        ApplyFirstRunDefaults(p, language);
        EXPECT_EQ(p.selectLanguage, code);
    }
}

TEST(PlayerFirstRun, SetsEveryArrayOverItsWholeLength) {
    PlayerState p;
    // Filled with values that are not defaults, so an element the reset skips would show up in the
    // comparisons below.
    p.hexagonCheck.fill(7);
    p.npcCurrentGold.fill(-1);
    ApplyFirstRunDefaults(p, SystemLanguage::English);
    EXPECT_EQ(p.fishUser[0], "Guest0");
    EXPECT_EQ(p.fishUser[22], "Guest22");
    EXPECT_EQ(p.fishLength[0], "56");
    EXPECT_EQ(p.fishLength[22], "480");
    EXPECT_EQ(p.hexagonCheck, (std::array<int, 150>{}));
    EXPECT_EQ(p.npcCurrentGold, (std::array<int, 27>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                                     1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                                     1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}));
    // An element missing from the braces is zero, so this expects 1 in the first place and 0 in
    // the other ten.
    EXPECT_EQ(p.smithy_BuyCheck, (std::array<int, 11>{1}));
    EXPECT_EQ(p.skill_class, (std::array<int, 7>{1}));
    EXPECT_EQ(p.seeds, (std::array<int, 19>{1, 1, 1, 1, 1}));
    EXPECT_EQ(p.buyItems, (std::array<int, 41>{1, 1, 1, 1, 1}));
    EXPECT_EQ(p.magicmon_CurrentMp, (std::array<int, 8>{35, 35, 35, 35, 35, 35, 35, 35}));
    EXPECT_EQ(p.gameInfoCheck, 0);
    EXPECT_EQ(p.currentShieldDefence, 0.55f);
}

// Every one of the fields' first-run values, pinned whole: a changed default anywhere fails
// here with the field's name. Regenerate the file only for a deliberate change:
//   VRPG_WRITE_FIRST_RUN=1 build/village-rpg-tests --gtest_filter='PlayerFirstRun.*'
TEST(PlayerFirstRun, EveryFieldTakesItsDefault) {
    PlayerState p;
    ApplyFirstRunDefaults(p, SystemLanguage::English);
    const std::string actual = RecordToJson(MakePlayerData(p), PlayerDataLayout());
    const std::string file = "state/first-run-english.json";
    // When the variable is set, the file is rewritten from the current defaults before it is read
    // below, so that run compares the defaults with themselves. A run without it does the real
    // check.
    if (std::getenv("VRPG_WRITE_FIRST_RUN"))
        testing::WriteBytes(std::string(VRPG_FIXTURES_DIR) + "/" + file,
                            std::vector<uint8_t>(actual.begin(), actual.end()));
    std::string error;
    auto expected = RecordFromJson(testing::ReadFixtureText(file), PlayerDataLayout(), &error);
    ASSERT_TRUE(expected) << error;
    PlayerData got = MakePlayerData(p);
    // Compared member by member and not as whole records, so a failure can name the field that
    // differs.
    for (const auto& m : PlayerDataLayout().members) {
        const bool same = std::visit([&](auto field) { return got.*field == (*expected).*field; }, m.field);
        EXPECT_TRUE(same) << m.name << " differs from its first-run value";
    }
    // Adding or removing a layout member has to be matched by a change here.
    EXPECT_EQ(PlayerDataLayout().members.size(), 121u);
}

TEST(PlayerRecordCopy, EveryFieldSurvivesARecordAndBack) {
    PlayerState live;
    // Nothing is clamped on this path, so the fixture's random numbers stay as they are, for
    // example the cooking level of 3800001. Range checks are the separate work of
    // ClampLoadedPlayer.
    CopyPlayerData(testing::FixturePlayer(), live);
    PlayerState copy;
    CopyPlayerData(MakePlayerData(live), copy);
    EXPECT_EQ(copy, live);
    EXPECT_EQ(live.cookingLevel, 3800001);
    EXPECT_EQ(live.playerName, "용사김철수1");
    EXPECT_EQ(live.fishUser[5], "");  // a null holder reads as an empty name
    PlayerData record = MakePlayerData(live);
    for (const auto& m : PlayerDataLayout().members) {
        // The layout must give 0 for a single value or text and, for an array, the very length the
        // live state writes.
        size_t length = std::visit(
            [&](auto field) -> size_t {
                if constexpr (requires { (record.*field).size(); })
                    if constexpr (!std::is_same_v<std::decay_t<decltype(record.*field)>, RecordText>)
                        return (record.*field).size();
                return 0;
            },
            m.field);
        EXPECT_EQ(length, size_t(m.fixedLength)) << m.name;
    }
}

TEST(PlayerRecordCopy, ShortArraysAreCopiedAsFarAsTheyGo) {
    PlayerState live;
    live.eventCheck = {7, 8, 9};
    live.npcLevel.fill(4);
    PlayerData record = MakePlayerData(live);
    // The three arrays are cut in different ways: one element short, empty, and down to 3 of 23.
    record.eventCheck = {1, 2};
    record.npcLevel.clear();
    record.fishUser.resize(3);
    LogCapture log;
    CopyPlayerData(record, live);
    // The two elements present replace 7 and 8, and the third keeps its live 9. The emptied
    // npcLevel keeps all its values in the same way.
    EXPECT_EQ(live.eventCheck, (std::array<int, 3>{1, 2, 9}));
    EXPECT_EQ(live.npcLevel[26], 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("PlayerData member eventCheck has 2 of 3 elements"));
}

TEST(HexagonRecordCopy, OnlyTheSavedFieldsAreCopied) {
    HexagonState live;
    // These three are not part of the record. Giving them values of their own shows that the copy
    // leaves them alone and does not reset them.
    live.hexagonUserTotalCount = 4;
    live.hexagonUserName = "rival";
    live.hexagonUserSockets.fill(2);
    CopyHexagonData(testing::FixtureHexagon(), live);
    EXPECT_EQ(live.hexagonWinPoint, -1059538571);
    EXPECT_EQ(live.hexagonFriendlyProperty[10], 86962);
    EXPECT_EQ(live.hexagonUserTotalCount, 4);
    EXPECT_EQ(live.hexagonUserName, "rival");
    EXPECT_EQ(live.hexagonUserSockets[0], 2);
    // Turning the live state back into a record gives the fixture again, so no saved field is lost
    // or adjusted on the way.
    EXPECT_EQ(MakeHexagonData(live), testing::FixtureHexagon());
}

TEST(HexagonDefaults, ResetTheSocketsOfBothArmiesButNotTheFirstStartFlag) {
    HexagonState h;
    // Set beforehand, so defaults that gave the flag another value would be noticed.
    h.hexagonFirstStartCheck = 0;
    h.hexagonUserProperty.fill(1);
    ApplyHexagonDefaults(h);
    EXPECT_EQ(h.hexagonFirstStartCheck, 0);
    EXPECT_EQ(h.hexagonEntryAmount, 5);
    EXPECT_EQ(h.hexagonClassIndex, 10);
    EXPECT_EQ(h.hexagonUserTotalCount, 1);
    EXPECT_EQ(h.hexagonSoldierAmount, (std::array<int, 5>{10, 10, 10, 5, 5}));
    // The four arrays have the same type, so one loop over their addresses can check them. The
    // enemy's property array was filled with 1 above and must have been overwritten.
    for (const auto* a : {&h.hexagonFriendlySockets, &h.hexagonUserSockets, &h.hexagonFriendlyProperty,
                          &h.hexagonUserProperty})
        EXPECT_EQ(*a, (std::array<int, 11>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
}

}  // namespace
}  // namespace vrpg
