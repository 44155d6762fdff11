// The order of a facility request's checks: equal passes, only the first failure shows.
#include "facilities/facility_checks.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

struct Held {
    int level, gold, exp, leather, gems;
};
// A request with every kind of check, in the usual order: cap 30, 500 gold, 40 exp,
// 3 leather, 2 gems.
FacilityChecks RunAll(const Held& h) {
    FacilityChecks c;
    c.LevelCap(h.level, 30).Gold(h.gold, 500).SpiritExp(h.exp, 40).Material(h.leather, 3).Material(h.gems, 2);
    return c;
}

TEST(FacilityChecksTest, EqualAmountsPassAndOnlyTheFirstFailingCheckIsReported) {
    struct Case {
        Held held;
        bool passed;
        int refusal;
    } cases[] = {
        {{29, 500, 40, 3, 2}, true, 0},     // exactly enough of everything
        {{30, 0, 0, 0, 0}, false, 41},      // every check fails: the cap speaks
        {{29, 499, 0, 0, 0}, false, 16},    // gold before exp and materials
        {{29, 500, 39, 0, 0}, false, 50},   // exp before materials
        {{29, 500, 40, 2, 0}, false, 17},   // first material
        {{29, 500, 40, 3, 1}, false, 17},   // second material
        {{31, 9999, 99, 9, 9}, false, 41},  // past the cap is still the cap
    };
    for (const Case& c : cases) {
        FacilityChecks r = RunAll(c.held);
        EXPECT_EQ(r.passed(), c.passed) << c.held.level << " " << c.held.gold;
        if (!c.passed) {
            EXPECT_EQ(r.refusal(), c.refusal) << c.held.level << " " << c.held.gold;
        }
    }
}

TEST(FacilityChecksTest, StockCapAndScreenOwnRefusalsKeepTheirPlaceInTheOrder) {
    // A farm item: gold, then an equal spirit exp price, then the stock cap.
    auto farm = [](int gold, int exp, int stock) {
        return FacilityChecks{}.Gold(gold, 20).SpiritExp(exp, 20).StockCap(stock);
    };
    EXPECT_TRUE(farm(20, 20, 98).passed());
    EXPECT_EQ(farm(20, 20, 99).refusal(), 18);
    EXPECT_EQ(farm(19, 20, 99).refusal(), 16);
    // The restaurant's top level comes first with its own description.
    EXPECT_EQ(FacilityChecks{}.Require(false, 62).Gold(0, 10).refusal(), 62);
}

}  // namespace
}  // namespace vrpg
