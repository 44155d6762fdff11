#include "engine/net/outside_text.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

TEST(OutsideText, NamesCannotOpenTagsAndAreCutAtWholeCharacters) {
    struct Case {
        const char* name;
        int max;
        const char* shown;
    } cases[] = {
        {"Ann", 20, "Ann"},
        {"<color=red>Ann</color>", 40,
         "\xEF\xBC\x9C"
         "color=red\xEF\xBC\x9E"
         "Ann\xEF\xBC\x9C/color\xEF\xBC\x9E"},
        {"<size=99>", 3,
         "\xEF\xBC\x9C"
         "si"},
        {"abcdefghij", 4, "abcd"},
        {"\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98", 2, "\xEA\xB9\x80\xEC\xB2\xA0"},  // Korean, 3 bytes each
        {"", 20, ""},
        // Control characters never reach a label or a terminal, and count for nothing.
        {"A\x1B[2JB\x07C\x7F", 3, "A[2"},
        {"Bo\x1B\x1B\x1B", 20, "Bo"},
    };
    for (const auto& c : cases) EXPECT_EQ(SafeOutsideName(c.name, c.max), c.shown) << c.name;
}

}  // namespace
}  // namespace vrpg
