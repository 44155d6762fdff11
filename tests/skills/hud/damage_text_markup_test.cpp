/*
 * Checks the markup of a damage number: side and critical flag choose the colour, and a critical
 * puts a sized label before the number.
 */
#include "skills/hud/damage_text_markup.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

TEST(DamageTextMarkup, PaletteAndCriticalPrefix) {
    // A player's number stays white even on a critical.
    struct Case {
        bool isPlayer, isCritical;
        int damage;
        const char* text;
    } cases[] = {
        {true, false, 12, "<color=#FFFFFF>12</color>"},
        {true, true, 40, "<color=#FFFFFF><size=40>CRITICAL </size>40</color>"},
        {false, false, 0, "<color=#E25047>0</color>"},
        {false, true, 1234, "<color=#FA6501><size=40>CRITICAL </size>1234</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(DamageTextMarkup(c.isPlayer, c.isCritical, c.damage), c.text);
}

}  // namespace
}  // namespace vrpg
