/*
 * Parses comma-separated reply bodies into a fish record list and checks what comes out. A body
 * holds a length and then a holder for each kind, in kind order. Reply builds a well-formed body
 * with chosen lengths swapped in, and the tests pass it to ReadFishRecordList as it is or after
 * altering the text. An accepted body gives lengths and holders indexed by kind, while a refused
 * one gives an empty result and one warning.
 */
#include "village/fish_record_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace vrpg {
namespace {

// A full reply: kind k gets length lengths[k] (default 10) and holder "P<k>".
std::string Reply(std::vector<std::pair<int, std::string>> lengths = {}, std::string tail = {}) {
    std::vector<std::string> items;
    for (int k = 0; k < kFishKindCount; ++k) {
        // Length and holder alternate, so kind k has its length at item 2k and its holder at 2k +
        // 1; kind 5 uses items 10 and 11.
        items.push_back("10");
        items.push_back("P" + std::to_string(k));
    }
    for (auto& [kind, length] : lengths) items[2 * kind] = length;
    std::string body;
    // The comma goes before each item except the first, so the body ends without one and a tail
    // must bring its own.
    for (size_t i = 0; i < items.size(); ++i) body += (i ? "," : "") + items[i];
    return body + tail;
}

TEST(FishRecordList, CopiesEveryPairAndTakesTheFallbackAtTheLimit) {
    struct Case {
        const char* name;
        std::string body;
        int kind;
        const char* length;
    } cases[] = {
        {"kind 0 below its limit stays", Reply({{0, "86"}}), 0, "86"},
        {"kind 0 at its limit falls back", Reply({{0, "87"}}), 0, "56"},
        {"far above falls back", Reply({{0, "100000"}}), 0, "56"},
        {"kind 22 below its limit stays", Reply({{22, "669"}}), 22, "669"},
        {"kind 22 at its limit falls back", Reply({{22, "670"}}), 22, "480"},
        {"blanks before the body", "  \n" + Reply({{0, "33"}}), 0, "33"},
        {"items past the 46th are ignored", Reply({{22, "5"}}, ",7,x,9,y"), 22, "5"},
        {"a trailing comma is one more ignored item", Reply({{3, "200"}}, ","), 3, "200"},
        {"a signed, padded length is kept as plain digits", Reply({{2, " +40 "}}), 2, "40"},
    };
    for (const auto& c : cases) {
        auto list = ReadFishRecordList(c.body);
        ASSERT_TRUE(list) << c.name;
        EXPECT_EQ(list->lengths[c.kind], c.length) << c.name;
        EXPECT_EQ(list->holders[c.kind], "P" + std::to_string(c.kind)) << c.name;
    }
    auto list = ReadFishRecordList(Reply());
    ASSERT_TRUE(list);
    for (int k = 0; k < kFishKindCount; ++k) {
        EXPECT_EQ(list->lengths[k], "10");
        EXPECT_EQ(list->holders[k], "P" + std::to_string(k));
    }
}

TEST(FishRecordList, ShortOrNonNumericRepliesAreRefusedWhole) {
    // Cutting at the last comma drops only the final holder, which leaves 45 of the 46 items.
    std::string full = Reply();
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"empty body", ""},
        {"45 items", full.substr(0, full.rfind(','))},
        {"a length with a unit", Reply({{5, "12cm"}})},
        {"an empty length", Reply({{22, ""}})},
        {"a fractional length", Reply({{1, "1.5"}})},
        {"a length out of range", Reply({{1, "99999999999"}})},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the warnings of earlier cases out of the count.
        LogCapture log;
        EXPECT_FALSE(ReadFishRecordList(c.body)) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.name;
    }
}

TEST(FishRecordList, HolderNamesAreShownEscapedAndCut) {
    std::string body = Reply();
    std::string name = "<color=red>Mallory</color>";
    body.replace(body.find("P4"), 2, name);
    auto list = ReadFishRecordList(body);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->holders[4].find('<'), std::string::npos);
    EXPECT_EQ(list->holders[4].find('>'), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check and the cut end of the name stays open.
    EXPECT_EQ(list->holders[4].rfind("\xEF\xBC\x9C"
                                     "color=red\xEF\xBC\x9EMallory",
                                     0),
              0u);
}

}  // namespace
}  // namespace vrpg
