/*
 * Checks that ParseServiceUrl splits an http or https address into its parts, that Url joins a
 * page name onto them, and that malformed addresses give no result.
 */
#include "app/options/service_url.h"

#include <gtest/gtest.h>

namespace vrpg {
namespace {

TEST(ParseServiceUrl, SplitsAGoodAddressAndRefusesAnythingOdd) {
    auto h = ParseServiceUrl("https://game.example.org:9000/api/v1/");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->scheme, "https");
    EXPECT_EQ(h->host, "game.example.org");
    EXPECT_EQ(h->port, 9000);
    EXPECT_EQ(h->Url("NoticeLoad.php"), "https://game.example.org:9000/api/v1/NoticeLoad.php");

    auto v6 = ParseServiceUrl("http://[::1]:8642");
    ASSERT_TRUE(v6);
    // The brackets stay in the joined address, and a missing path becomes one slash.
    EXPECT_EQ(v6->Url("x"), "http://[::1]:8642/x");
    // Port 0 means that none was given; an address that writes 0 itself is refused below.
    EXPECT_EQ(ParseServiceUrl("http://127.0.0.1")->port, 0);

    for (const char* bad : {"ftp://host", "http://", "http://:80", "http://host:0", "http://host:70000",
                            "http://host:", "http://ho st", "http://host/a?b=c", "http://user@host",
                            "host:80", "http://[::1", "http://[zz]"})
        EXPECT_FALSE(ParseServiceUrl(bad)) << bad;
}

}  // namespace
}  // namespace vrpg
