/*
 * Checks how request addresses are put together: PercentEncode escapes single values,
 * PathWithQuery joins them in the given order, and ServiceHost puts scheme, host and base path in
 * front. Quoting comes before encoding, so the quotes themselves go up as %27.
 */
#include "engine/net/web_query.h"

#include <gtest/gtest.h>

#include "engine/net/web_settings.h"

namespace vrpg {
namespace {

TEST(WebQuery, PercentEncodesAllButTheUnreservedSet) {
    struct Case {
        const char* value;
        const char* encoded;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"'Bob'", "%27Bob%27"},
        {"a b&c=d#e%f+g/h?i", "a%20b%26c%3Dd%23e%25f%2Bg%2Fh%3Fi"},
        {"\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98", "%EA%B9%80%EC%B2%A0%EC%88%98"},  // Korean
        {"\xE3\x81\x82", "%E3%81%82"},                                            // Japanese
        {"<b>,\n", "%3Cb%3E%2C%0A"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentEncode(c.value), c.encoded) << c.value;
    // The length is given because a plain C string would end at the zero byte. 0xFF must become
    // two digits, even where char is signed.
    EXPECT_EQ(PercentEncode(std::string_view("\0\xFF", 2)), "%00%FF");
}

TEST(WebQuery, BuildsTheQueryInOrderWithQuotedValues) {
    EXPECT_EQ(PathWithQuery(
                  "FishingUpdate.php",
                  {{"maxsize", "87"}, {"username", SingleQuoted("Kim & Lee")}, {"id", SingleQuoted("0")}}),
              "FishingUpdate.php?maxsize=87&username=%27Kim%20%26%20Lee%27&id=%270%27");
    // No parameters, so no question mark either.
    EXPECT_EQ(PathWithQuery("NoticeLoad.php", {}), "NoticeLoad.php");
}

TEST(WebSettings, ServiceHostJoinsSchemeHostPortAndBasePath) {
    struct Case {
        ServiceHost host;
        const char* path;
        const char* url;
    } cases[] = {
        {{"http", "127.0.0.1", 8642, ""}, "NoticeLoad.php", "http://127.0.0.1:8642/NoticeLoad.php"},
        {{"https", "example.test", 0, "/game/api/"},
         "/FishingLoad.php",
         "https://example.test/game/api/FishingLoad.php"},
        {{"http", "::1", 80, "v1"}, "a.php?x=1", "http://[::1]:80/v1/a.php?x=1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.host.Url(c.path), c.url);
}

}  // namespace
}  // namespace vrpg
