// Who the rival is: the stage roll near the hero's level with its gear bands, names and pets,
// and the ranked opponent read from the ranked-mode state, with every bad value kept inside
// what the tables and model lists hold.
#include "stages/rival/rival_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "core/state/hexagon_base_data.h"
#include "engine/core/log.h"
#include "tests/stages/rival/rival_stage.h"

namespace vrpg {
namespace {

using testing::RivalStage;

// The level runs from two below the hero's to three above, kept within 1 to 45: hero level 1 gives
// 1 to 4, and 44 gives 42 to 45. Whether a magicmon or a golem comes along hangs on the hero's
// level, so within one case it must hold for every roll.
TEST(RivalProfile, StageRollFollowsTheHerosLevelWithItsGearBandAndPets) {
    struct Case {
        int heroLevel, lowest, highest;
        bool magicmon, golem;
    } cases[] = {{1, 1, 4, false, false}, {4, 2, 7, false, false},  {9, 7, 12, true, false},
                 {10, 8, 13, true, true}, {44, 42, 45, true, true}, {45, 43, 45, true, true}};
    for (const Case& c : cases) {
        RivalStage s;
        s.pdata->currentLevel = c.heroLevel;
        std::set<int> levels;
        // At most six levels are possible, so 300 rolls are plenty for both ends of the range to
        // turn up.
        for (int i = 0; i < 300; ++i) {
            const RivalProfile p = RollStageRival(s.engine.random(), *s.pdata);
            levels.insert(p.level);
            const RivalGearBand& band = RivalGearFor(p.level);
            EXPECT_EQ(p.look, p.stats) << "a stage rival uses the gear it shows";
            EXPECT_EQ(p.stats.weaponIndex, band.weaponIndex);
            EXPECT_GE(p.stats.shieldIndex, band.shieldMin);
            EXPECT_LE(p.stats.shieldIndex, band.shieldMax);
            EXPECT_GE(p.stats.armorIndex, band.armorMin);
            EXPECT_LE(p.stats.armorIndex, band.armorMax);
            EXPECT_GE(p.stats.weaponType, 0);
            EXPECT_LE(p.stats.weaponType, 2);
            EXPECT_EQ(p.magicmonKind != 0, c.magicmon) << c.heroLevel;
            EXPECT_EQ(p.golemKind != 0, c.golem) << c.heroLevel;
            EXPECT_LE(p.magicmonKind, kRivalMagicmonKinds);
            EXPECT_LE(p.golemKind, kRivalGolemKinds);
            // Base attack 10 + (L - 1) of the hero's level, times the grade's 0.7 + 0.1g .. 1 + 0.1g.
            const float base = static_cast<float>(10 + c.heroLevel - 1);
            const float grade = 0.1f * static_cast<float>(band.weaponIndex);
            // The grade comes from the rival's level but the base from the hero's. For a level 4
            // hero and a level 6 rival the base is 13 and the grade 1, so the attack lies between
            // int(0.8 x 13) = 10 and int(1.1 x 13) = 14.
            EXPECT_GE(p.weaponAttack, static_cast<int>((0.7f + grade) * base));
            EXPECT_LE(p.weaponAttack, static_cast<int>((1.0f + grade) * base));
            // The small margin allows for float rounding at the two ends of the range.
            EXPECT_GE(p.shieldDefence, 0.5f - 1e-6f);
            EXPECT_LE(p.shieldDefence, 0.6f + 1e-6f);
            EXPECT_FLOAT_EQ(p.shieldDefence, std::nearbyint(p.shieldDefence * 100) / 100) << "two decimals";
        }
        // The set is sorted, so its first and last entries are the lowest and highest level
        // rolled.
        EXPECT_EQ(*levels.begin(), c.lowest) << c.heroLevel;
        EXPECT_EQ(*levels.rbegin(), c.highest) << c.heroLevel;
    }
}

// Several pairs sit right on a change of band: 5 and 6, 15 and 16, 40 and 41. The three kinds of
// gear need not change together: from 15 to 16 the weapon goes from 2 to 3 and the outfit's top
// from 4 to 5, while the shield stays at 3 to 5.
TEST(RivalProfile, GearBandsByLevel) {
    struct Case {
        int level, weapon, shieldMin, shieldMax, armorMin, armorMax;
    } cases[] = {{1, 0, 0, 2, 0, 2},    {5, 0, 0, 2, 0, 2},     {6, 1, 0, 2, 1, 3},    {15, 2, 3, 5, 1, 4},
                 {16, 3, 3, 5, 1, 5},   {25, 4, 6, 8, 1, 6},    {30, 5, 6, 8, 1, 7},   {35, 6, 9, 11, 1, 8},
                 {40, 7, 9, 11, 1, 10}, {41, 8, 11, 12, 1, 10}, {45, 8, 11, 12, 1, 10}};
    for (const Case& c : cases) {
        const RivalGearBand& b = RivalGearFor(c.level);
        EXPECT_EQ(b.weaponIndex, c.weapon) << c.level;
        EXPECT_EQ(b.shieldMin, c.shieldMin) << c.level;
        EXPECT_EQ(b.shieldMax, c.shieldMax) << c.level;
        EXPECT_EQ(b.armorMin, c.armorMin) << c.level;
        EXPECT_EQ(b.armorMax, c.armorMax) << c.level;
    }
}

TEST(RivalProfile, TheHerosOwnFishRecordMakesAGuestAndOutsideNamesAreMadeSafe) {
    RivalStage s;
    s.pdata->playerName = "Hong";
    // Each record gets a name of its own first, so the two special ones set below cannot be mixed
    // up with the rest.
    for (size_t i = 0; i < s.pdata->fishUser.size(); ++i) s.pdata->fishUser[i] = "Holder" + std::to_string(i);
    s.pdata->fishUser[7] = "Hong";
    s.pdata->fishUser[3] = "<b>Mal</b>";
    std::set<std::string> names;
    // The name is drawn at random, so many rolls are needed before records 3 and 7 have both come
    // up. The roll goes through CheckedRivalProfile as well, and the names are collected after
    // that step.
    for (int i = 0; i < 400; ++i) {
        RivalProfile p = CheckedRivalProfile(RollStageRival(s.engine.random(), *s.pdata), 45);
        names.insert(p.name);
    }
    EXPECT_TRUE(names.count("Guest7"));
    EXPECT_FALSE(names.count("Hong"));
    EXPECT_TRUE(names.count("＜b＞Mal＜/b＞")) << "no tag can open on the plate";
}

TEST(RivalProfile, TheRankedOpponentShowsItsGearButFightsWithGearZero) {
    RivalStage s;
    HexagonBaseData h;
    h.hexagonUserLevel = 20;
    h.hexagonUserName = "Rook";
    h.hexagonWeaponType = 2, h.hexagonWeaponIndex = 7, h.hexagonShieldIndex = 13, h.hexagonArmorIndex = 9;
    h.hexagonWeaponAttack = 140, h.hexagonShieldDefence = 0.75f;
    h.hexagonGolemIndex = 3, h.hexagonMagicmonIndex = 8;
    // The capture starts before both calls, so a complaint from either the reading or the check
    // would show up in it.
    LogCapture log;
    const RivalProfile p = CheckedRivalProfile(RankedRivalProfile(h), 45);
    EXPECT_EQ(p.level, 20);
    EXPECT_EQ(p.name, "Rook");
    EXPECT_EQ(p.look, (RivalGear{2, 7, 13, 9}));
    EXPECT_EQ(p.stats, RivalGear{});
    EXPECT_EQ(p.weaponAttack, 140);
    EXPECT_FLOAT_EQ(p.shieldDefence, 0.75f);
    EXPECT_EQ(p.golemKind, 3);
    // Index 8 becomes kind 7 while golem index 3 stays 3, and the change must not be logged as a
    // bad value.
    EXPECT_EQ(p.magicmonKind, 7) << "the eighth kind of a row is the rival's seventh";
    EXPECT_TRUE(log.lines().empty()) << "nothing was out of range";
}

TEST(RivalProfile, BadValuesFallBackToDefaultsWithOneLogLine) {
    // Each case spoils a single field and knows the value it must end up with. A level is pulled
    // to the nearest end, 1 or 45, while the other fields fall back to 0.
    struct Case {
        const char* what;
        void (*spoil)(RivalProfile&);
        bool (*check)(const RivalProfile&);
    } cases[] = {
        {"level 0", [](RivalProfile& p) { p.level = 0; }, [](const RivalProfile& p) { return p.level == 1; }},
        {"level 99", [](RivalProfile& p) { p.level = 99; },
         [](const RivalProfile& p) { return p.level == 45; }},
        {"weapon type", [](RivalProfile& p) { p.look.weaponType = 3; },
         [](const RivalProfile& p) { return p.look.weaponType == 0; }},
        {"weapon", [](RivalProfile& p) { p.look.weaponIndex = 11; },
         [](const RivalProfile& p) { return p.look.weaponIndex == 0; }},
        {"shield", [](RivalProfile& p) { p.look.shieldIndex = -1; },
         [](const RivalProfile& p) { return p.look.shieldIndex == 0; }},
        {"outfit", [](RivalProfile& p) { p.stats.armorIndex = 11; },
         [](const RivalProfile& p) { return p.stats.armorIndex == 0; }},
        {"golem", [](RivalProfile& p) { p.golemKind = 6; },
         [](const RivalProfile& p) { return p.golemKind == 0; }},
        {"magicmon", [](RivalProfile& p) { p.magicmonKind = -2; },
         [](const RivalProfile& p) { return p.magicmonKind == 0; }},
        {"attack", [](RivalProfile& p) { p.weaponAttack = -5; },
         [](const RivalProfile& p) { return p.weaponAttack == 0; }},
        {"defence", [](RivalProfile& p) { p.shieldDefence = std::numeric_limits<float>::quiet_NaN(); },
         [](const RivalProfile& p) { return p.shieldDefence == 0; }},
    };
    for (const Case& c : cases) {
        RivalProfile p = RivalStage::Plain();
        // The gear starts away from 0, so a fall to 0 is visible and a field reset by mistake
        // shows up in the comparison at the end.
        p.look = p.stats = {1, 2, 3, 4};
        c.spoil(p);
        // A fresh capture for every case keeps its line count apart from the others.
        LogCapture log;
        const RivalProfile checked = CheckedRivalProfile(p, 45);
        EXPECT_TRUE(c.check(checked)) << c.what;
        EXPECT_EQ(log.lines().size(), 1u) << c.what;
        // Everything else is kept.
        RivalProfile rest = checked;
        // Spoiling the checked copy again puts the bad value back, so it must now equal the input
        // in every field. In the golem case the kind goes 6, then 0, then 6 again, and any other
        // difference is an unwanted change.
        c.spoil(rest);
        // NaN is not equal even to itself, so both sides are set to 0 before they are compared.
        if (std::isnan(p.shieldDefence)) rest.shieldDefence = p.shieldDefence = 0;
        EXPECT_EQ(rest, p) << c.what;
    }
    LogCapture log;
    RivalProfile all = RivalStage::Plain();
    // Level, weapon and golem are all out of range at once, which must still give a single line.
    all.level = -3, all.look.weaponIndex = 50, all.golemKind = 9;
    CheckedRivalProfile(all, 45);
    EXPECT_EQ(log.lines().size(), 1u) << "one line for however many values";
}

}  // namespace
}  // namespace vrpg
