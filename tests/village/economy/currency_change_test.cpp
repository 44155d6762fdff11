// Currency changes: the floor at 0, the pop-up of the amount asked for, no wrap-round.
#include "village/economy/currency_change.h"

#include <gtest/gtest.h>

#include <limits>

namespace vrpg {
namespace {

TEST(CurrencyChangeTest, FloorAppliesToSubtractionOnlyAndThePopupShowsTheFullAmount) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int start, amount;
        bool check, floor;
        int result;
        const char* popup;
    } cases[] = {
        {300, 500, false, true, 0, "-500"},  // more than held: 0, full amount shown
        {300, 300, false, true, 0, "-300"},
        {300, 299, false, true, 1, "-299"},
        {3, 5, false, false, -2, "-5"},   // bait has no floor
        {300, 0, true, true, 300, "+0"},  // adding 0 still pops up
        {300, 25, true, true, 325, "+25"},
        {kMax - 1, 10, true, true, kMax, "+10"},  // a full purse stays full
        {100, -40, false, true, 100, "-0"},       // a negative amount changes nothing
    };
    for (const Case& c : cases) {
        int field = c.start;
        CurrencyPopup p = ApplyCurrencyChange(field, c.amount, c.check, c.floor);
        EXPECT_EQ(field, c.result) << c.start << " " << c.amount;
        EXPECT_EQ(p.text, c.popup) << c.start << " " << c.amount;
        EXPECT_EQ(p.adding, c.check);
    }
}

}  // namespace
}  // namespace vrpg
