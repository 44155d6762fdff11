// Loaded values that pick a table row or a list entry are brought into the tables' range; in
// range they stay exactly as they were.
#include "core/state/loaded_ranges.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "tests/support/shipped_content.h"

namespace vrpg {
namespace {

TEST(LoadedRanges, ValuesOutsideTheTablesComeBackToTheNearestEnd) {
    const DataTables& t = *testing::ShippedTables();
    // The ends of the int range would expose a range check that overflows by calculating with the
    // loaded value before comparing it.
    const int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    struct Case {
        const char* field;
        int PlayerState::*member;
        int loaded, kept;
    };
    // Hero levels count from 1, so their upper end is the row count itself. Cooking level, quest
    // and weapon grade are row indexes from 0 and end one lower.
    const Case cases[] = {
        {"hero level 999 (no row: no HP)", &PlayerState::currentLevel, 999, t.playerData.RowCount()},
        {"hero level at the int floor", &PlayerState::currentLevel, bottom, 1},
        {"cooking level 999 (no food time)", &PlayerState::cookingLevel, 999, t.cookingData.RowCount() - 1},
        {"quest 10000 (an empty board)", &PlayerState::quest_SelectNumber, 10000, t.questData.RowCount() - 1},
        {"armour 50 (no body)", &PlayerState::smithy_SelectArmor, 50, 10},
        {"weapon kind", &PlayerState::currentWeaponType, -4, 0},
        {"weapon grade", &PlayerState::currentWeaponIndex, top, t.weaponData.RowCount() - 1},
        {"shield grade", &PlayerState::currentShieldIndex, -1, 0},
        {"castle level", &PlayerState::castleLevel, 0, 1},
        {"magicmon taken", &PlayerState::magicmon_SelectNumber, 9, 8},
        {"golem taken", &PlayerState::golem_SelectNumber, top, 5},
        {"next item gain", &PlayerState::eventItemCount, 41, 40},
        {"next seed gain", &PlayerState::eventSeedCount, -1, 0},
        {"next gem gain", &PlayerState::eventGemCount, 10, 9},
    };
    for (const Case& c : cases) {
        PlayerState p;
        // The first-run state is wholly in range, so the one warning expected below can come only
        // from the field changed here.
        ApplyFirstRunDefaults(p, SystemLanguage::English);
        const PlayerState defaults = p;
        p.*c.member = c.loaded;
        LogCapture log;
        ClampLoadedPlayer(p, t);
        EXPECT_EQ(p.*c.member, c.kept) << c.field;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.field;
        // With the tested field put back, comparing the whole state shows whether the clamp
        // touched another one.
        p.*c.member = defaults.*c.member;
        EXPECT_EQ(p, defaults) << c.field << ": nothing else moved";
    }
    // Per-ally levels, element by element.
    {
        PlayerState p;
        ApplyFirstRunDefaults(p, SystemLanguage::English);
        p.magicmon_Level[3] = 0;
        p.golem_Level[4] = top;
        p.skill_class[6] = bottom;
        // All 27 elements are out of range here and one element in each of the other three lists,
        // yet four warnings are expected: a list is reported once, however many elements were
        // moved.
        p.npcLevel.fill(top);
        LogCapture log;
        ClampLoadedPlayer(p, t);
        EXPECT_EQ(log.Count(LogLevel::Warning), 4) << "one line per list";
        EXPECT_EQ(p.npcLevel[26], t.npcValue.RowCount());
        EXPECT_EQ(p.magicmon_Level[3], 1);
        EXPECT_EQ(p.golem_Level[4], t.golemData.RowCount());
        // Unlike the magicmon levels, which start at 1, this list allows 0, so the int floor comes
        // back to 0.
        EXPECT_EQ(p.skill_class[6], 0);
        EXPECT_EQ(p.magicmon_Level[2], 1);
    }
    // Every value of the first-run state and the far ends of each range are in range: untouched.
    PlayerState p;
    ApplyFirstRunDefaults(p, SystemLanguage::Korean);
    // Exactly the last allowed level and quest: a bound that is one too low would change them and
    // log a warning.
    p.currentLevel = t.playerData.RowCount();
    p.quest_SelectNumber = t.questData.RowCount() - 1;
    const PlayerState before = p;
    LogCapture log;
    ClampLoadedPlayer(p, t);
    EXPECT_EQ(p, before);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vrpg
