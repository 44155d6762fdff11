/*
 * Runs StripRichText over a table of tagged and nearly tagged strings and compares each result
 * with the exact text expected.
 */
#include "app/front/rich_text.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

TEST(StripRichText, TakesOutKnownTagsAndLeavesEverythingElse) {
    // In the first row the blank before Gold lies inside the size tag, so dropping tags alone
    // gives "+120 Gold".
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=#099802>+120<size=18> Gold</size></color>", "+120 Gold"},
        {"<b>급여</b> 지급", "급여 지급"},
        {"a < b and c > d", "a < b and c > d"},
        {"<Bob> the dog", "<Bob> the dog"},  // a name in angle brackets is no tag
        {"<color=red", "<color=red"},          // unterminated
        {"</color extra>", "</color extra>"},
        {"<quad material=1 size=20 x=0.1>", ""},
        {"", ""},
    };
    for (auto c : cases) EXPECT_EQ(StripRichText(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace vrpg
