// Materials a request takes: checked in row order, each on top of what earlier entries take
// from the same counter, charged only as a whole.
#include "facilities/material_bill.h"

#include <gtest/gtest.h>

#include "core/state/player_state.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

TEST(MaterialBillTest, EachEntryNeedsItsAmountOnTopOfEarlierEntriesOfTheSameCounter) {
    struct Case {
        int firstKind, secondKind, held0, held1;
        bool passes;
        int after0, after1;  // the two counters once charged
    } cases[] = {
        {0, 1, 2, 3, true, 0, 0},   // two kinds, exactly enough of each
        {0, 1, 2, 2, false, 2, 2},  // the second kind is one short
        {4, 4, 5, 0, true, 0, 0},   // one kind named twice: 2 + 3 held
        {4, 4, 4, 0, false, 4, 4},  // alone each would pass, together they would go below 0
    };
    for (const Case& c : cases) {
        PlayerState p;
        p.gems[static_cast<size_t>(c.firstKind)] = c.held0;
        if (c.secondKind != c.firstKind) p.gems[static_cast<size_t>(c.secondKind)] = c.held1;
        MaterialBill bill;
        bill.Add(GemCounter(p, c.firstKind, "test"), 2).Add(GemCounter(p, c.secondKind, "test"), 3);
        FacilityChecks checks;
        bill.AddChecks(checks);
        EXPECT_EQ(checks.passed(), c.passes) << c.firstKind << " " << c.secondKind << " " << c.held0;
        if (checks.passed()) {
            bill.Charge();
        } else {
            EXPECT_EQ(checks.refusal(), 17);
        }
        EXPECT_EQ(p.gems[static_cast<size_t>(c.firstKind)], c.after0);
        EXPECT_EQ(p.gems[static_cast<size_t>(c.secondKind)], c.after1);
    }
}

TEST(MaterialBillTest, AKindOutsideTheStockNeverPassesAndANegativeAmountTakesNothing) {
    PlayerState p;
    p.plants[3] = 4;
    LogCapture log;
    MaterialBill bill;
    bill.Add(PlantCounter(p, 3, "test"), -5).Add(PlantCounter(p, 19, "test"), 0);
    EXPECT_TRUE(log.Contains("no plant kind 19"));
    FacilityChecks checks;
    checks.Gold(10, 5);
    bill.AddChecks(checks);
    EXPECT_FALSE(checks.passed());
    EXPECT_EQ(checks.refusal(), 17);

    MaterialBill negative;
    negative.Add(PlantCounter(p, 3, "test"), -5);
    negative.Charge();
    EXPECT_EQ(p.plants[3], 4);
    EXPECT_EQ(PlantsHeld(p, 19), 0);
    EXPECT_EQ(GemsHeld(p, -1), 0);
}

}  // namespace
}  // namespace vrpg
