/*
 * Pins how reply text becomes values. SplitReply cuts a body into items without judging them;
 * ParseWholeNumber and ParseDecimal then turn an item into a number, or into nothing when it is
 * not wholly one. Bad text thus shows up as a missing value and not as a 0 that could be real.
 */
#include "engine/net/web_reply.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vrpg {
namespace {

// An item is never dropped for being empty, so two commas give three items and positions stay
// fixed. Unicode spaces are matched as whole sequences: 0xC2 starts a no-break space, but alone it
// is kept.
TEST(WebReply, SplitsOnCommasAndDropsWhiteSpaceBeforeTheFirstItemOnly) {
    struct Case {
        const char* name;
        std::string body;
        std::vector<std::string> items;
    } cases[] = {
        {"plain", "1.3,a,b", {"1.3", "a", "b"}},
        {"leading blanks", "  \t\r\n1.3,a", {"1.3", "a"}},
        {"later items keep theirs", " a, b,\nc", {"a", " b", "\nc"}},
        {"trailing comma", "a,b,", {"a", "b", ""}},
        {"empty body", "", {""}},
        {"only blanks", " \n", {""}},
        {"empty items", ",,", {"", "", ""}},
        {"no-break and ideographic spaces", "\xC2\xA0\xE3\x80\x80\xE2\x80\x83x,y", {"x", "y"}},
        {"multi-byte text kept whole", "\xEA\xB9\x80,\xE3\x81\x82", {"\xEA\xB9\x80", "\xE3\x81\x82"}},
        {"a lone lead byte is not white space", "\xC2x", {"\xC2x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitReply(c.body), c.items) << c.name;
}

// Blanks around the number are allowed, but not between sign and digits. One past either end of
// the int range gives nothing instead of wrapping or stopping at the limit.
TEST(WebReply, WholeNumbersFollowTheSignedDecimalRule) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"86", 86},
        {" 87 ", 87},
        {"+5", 5},
        {"-12", -12},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", {}},
        {"-2147483649", {}},
        {"99999999999999999999", {}},
        {"", {}},
        {" ", {}},
        {"12cm", {}},
        {"1.5", {}},
        {"abc", {}},
        {"+-3", {}},
        {"- 3", {}},
        {"0x10", {}},
        {"1 2", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

// Stricter than strtof, which would also take inf, nan and hexadecimal. 1e99 is well formed but
// beyond the range of a float, so it has no value.
TEST(WebReply, DecimalsTakeAPointSignAndExponentOnly) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"1.2", 1.2f}, {" 1.10", 1.1f}, {"-0.5", -0.5f}, {"+2", 2.0f}, {"1e2", 100.0f},
        {".5", 0.5f},  {"3.", 3.0f},    {"1,2", {}},     {"", {}},     {"inf", {}},
        {"nan", {}},   {"0x1p3", {}},   {"1.2.3", {}},   {"v1.2", {}}, {"1e99", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace vrpg
