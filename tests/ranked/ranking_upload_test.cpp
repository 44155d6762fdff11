// The ranking upload: the values it sends in place of ones outside their ranges, and the
// bytes of its request.
#include "ranked/ranking_upload.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

// A player whose values are all inside the upload's ranges, so a test can push one value out of
// range and know that any replacement comes from that change alone.
struct Profile {
    PlayerState player;
    HexagonState hexagon;
    Profile() {
        player.playerName = "Hong";
        player.currentLevel = 20;
        player.currentWeaponIndex = 4;
        player.currentWeaponType = 0;
        player.currentShieldIndex = 6;
        player.smithy_SelectArmor = 3;
        player.currentWeaponAttack = 120;
        player.currentShieldDefence = 0.55f;
        player.golem_SelectNumber = 2;
        // Levels are stored from index 0 while the selection counts from 1: selection 2 reads
        // golem_Level[1], so the row carries level 7.
        player.golem_Level = {1, 7, 1, 1, 1};
        player.magicmon_SelectNumber = 0;
        hexagon.hexagonWinPoint = 12;
        // Socket i goes out at position 13 + i of the row, after the 13 values from name to
        // magicmon level. The 5 in socket 2 therefore lands at position 15.
        hexagon.hexagonFriendlySockets = {0, 0, 5, 0, 0, 3, 1, 2, 4, 5, 1};
    }
    std::string Row() const { return RankingRowText(RankingUploadValues(player, hexagon)); }
};

TEST(RankingUpload, ValuesInRangeGoOutAsTheyAre) {
    EXPECT_EQ(Profile().Row(), "Hong/12/20/4/0/6/3/120/0.55/2/7/0/1/0/0/5/0/0/3/1/2/4/5/1");
}

TEST(RankingUpload, ValuesOutsideTheirRangesAreReplaced) {
    struct Case {
        const char* what;
        void (*change)(Profile&);
        // Index into the 24 uploaded values, counted from the name at 0.
        size_t pos;
        const char* sent;
    } cases[] = {
        {"level 50", [](Profile& p) { p.player.currentLevel = 50; }, 2, "10"},
        {"level 9", [](Profile& p) { p.player.currentLevel = 9; }, 2, "10"},
        {"starting weapon", [](Profile& p) { p.player.currentWeaponIndex = 10; }, 3, "1"},
        {"weapon kind 3", [](Profile& p) { p.player.currentWeaponType = 3; }, 4, "1"},
        {"starting shield", [](Profile& p) { p.player.currentShieldIndex = 13; }, 5, "1"},
        {"outfit 11", [](Profile& p) { p.player.smithy_SelectArmor = 11; }, 6, "0"},
        {"attack 9", [](Profile& p) { p.player.currentWeaponAttack = 9; }, 7, "20"},
        {"defence 1.0", [](Profile& p) { p.player.currentShieldDefence = 1.0f; }, 8, "1"},
        {"defence 0.5", [](Profile& p) { p.player.currentShieldDefence = 0.5f; }, 8, "0.5"},
        {"defence 1.2", [](Profile& p) { p.player.currentShieldDefence = 1.2f; }, 8, "0.5"},
        {"no golem", [](Profile& p) { p.player.golem_SelectNumber = 0; }, 9, "0"},
        {"no golem, its level", [](Profile& p) { p.player.golem_SelectNumber = 0; }, 10, "1"},
        {"golem level 31", [](Profile& p) { p.player.golem_Level[1] = 31; }, 10, "1"},
        {"magicmon 9", [](Profile& p) { p.player.magicmon_SelectNumber = 9; }, 11, "0"},
        {"magicmon level",
         [](Profile& p) {
             // Selection 8 reads magicmon_Level[7], and 30 is still accepted as a level.
             p.player.magicmon_SelectNumber = 8;
             p.player.magicmon_Level[7] = 30;
         },
         12, "30"},
        {"Ogre in socket 6", [](Profile& p) { p.hexagon.hexagonFriendlySockets[6] = 3; }, 19, "5"},
        {"Archer in socket 5", [](Profile& p) { p.hexagon.hexagonFriendlySockets[5] = 1; }, 18, "5"},
        {"Archer in socket 0", [](Profile& p) { p.hexagon.hexagonFriendlySockets[0] = 1; }, 13, "5"},
    };
    for (const Case& c : cases) {
        // A fresh profile for each case keeps one case's change from leaking into the next.
        Profile p;
        c.change(p);
        EXPECT_EQ(RankingUploadValues(p.player, p.hexagon)[c.pos], c.sent) << c.what;
    }
    // The local row keeps what the player has: the checks are the upload's alone.
    Profile high;
    // The upload would send 10 for this level, as the first case above shows.
    high.player.currentLevel = 50;
    EXPECT_EQ(PlayerRankingRow(high.player, high.hexagon).userLevel, 50);
}

TEST(RankingUpload, TheRequestQuotesAndEncodesBothValues) {
    Profile p;
    p.player.playerName = "Kim & Lee";
    const std::string row = p.Row();
    // Each value is wrapped in single quotes (%27) and then percent-encoded. A raw "&" in the name
    // would end the state parameter early and cut the row short.
    EXPECT_EQ(
        RankingUploadRequest(row, 3),
        "HexagonBattleUpdate.php?state=%27Kim%20%26%20Lee%2F12%2F20%2F4%2F0%2F6%2F3%2F120%2F0.55%2F2%2F7"
        "%2F0%2F1%2F0%2F0%2F5%2F0%2F0%2F3%2F1%2F2%2F4%2F5%2F1%27&id=%273%27");
}

// A "/" or "," in a name would split the row or the whole list for every player.
TEST(RankingUpload, NamesCannotSplitTheRowOrTheList) {
    Profile p;
    p.player.playerName = "A/B,C";
    const auto values = RankingUploadValues(p.player, p.hexagon);
    // The separators become their fullwidth forms, U+FF0F and U+FF0C. The literal is split because
    // a hex escape takes in every hex digit after it: "\x8F" followed directly by "B" would read
    // as one escape.
    EXPECT_EQ(values[0],
              "A\xEF\xBC\x8F"
              "B\xEF\xBC\x8C"
              "C");
    // Both rows must spell the name alike, or the same player would appear under two names.
    EXPECT_EQ(PlayerRankingRow(p.player, p.hexagon).userName, values[0]);
    const std::string row = RankingRowText(values);
    // 24 values need exactly 23 separators, so the name adds none.
    EXPECT_EQ(std::count(row.begin(), row.end(), '/'), 23);
    EXPECT_EQ(row.find(','), std::string::npos);
}

}  // namespace
}  // namespace vrpg
