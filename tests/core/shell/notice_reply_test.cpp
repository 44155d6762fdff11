/*
 * Checks how a comma-separated reply becomes a version, three titles and three texts, and how two
 * versions are compared as numbers.
 */
#include "core/shell/notice_reply.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace vrpg {
namespace {

TEST(NoticeReply, ReadsSevenItemsAndRefusesFewer) {
    // Blanks and the line break before the version are dropped, and an eighth item is ignored.
    auto reply = ReadNoticeReply(" \n1.3,tk,te,tj,xk,xe,xj,extra");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->version, "1.3");
    EXPECT_EQ(reply->titles[1], "te");
    EXPECT_EQ(reply->texts[2], "xj");

    // The last body has six items, one short. Each refusal leaves exactly one warning.
    for (const char* body : {"", "1.3", "1.3,tk,te,tj,xk,xe"}) {
        LogCapture log;
        EXPECT_FALSE(ReadNoticeReply(body)) << body;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << body;
    }
    // The closing comma still makes a seventh item, an empty one, so the reply is accepted.
    auto emptyLast = ReadNoticeReply("1.3,tk,te,tj,xk,xe,");
    ASSERT_TRUE(emptyLast);
    EXPECT_EQ(emptyLast->texts[2], "");
}

TEST(NoticeReply, VersionsCompareAsDecimalNumbers) {
    // 1.10 reads as 1.1, below 1.9, while 1.01 is above 1. Text that is not wholly a number, or is
    // empty, never counts as newer.
    struct Case {
        const char* app;
        const char* published;
        bool newer;
    } cases[] = {
        {"1.2", "1.3", true},   {"1.2", "1.2", false}, {"1.3", "1.2", false},
        {"1.9", "1.10", false}, {"1", "1.01", true},   {"1.2", " 1.3", true},
        {"1.2", "1.3b", false}, {"", "1.3", false},    {"1.2", "", false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(IsNewerVersion(c.app, c.published), c.newer) << c.app << " vs " << c.published;
    }
}

}  // namespace
}  // namespace vrpg
