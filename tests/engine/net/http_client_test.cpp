// The web client against the real local service on loopback.
#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/web_query.h"
#include "engine/net/web_reply.h"
#include "tests/support/local_service.h"
#include "tests/support/web_pump.h"

namespace vrpg {
namespace {

using testing::LocalService;
using testing::PumpUntilDone;

// Starts a service for each test, so records planted or uploaded by one test are not seen by the
// next. The log capture counts the warnings that failed requests write.
struct HttpClientTest : ::testing::Test {
    LocalService service{{"--notice-version", "1.3", "--notice-title-en", "Update", "--notice-text-ja",
                          "\xE6\x96\xB0\xE7\x89\x88"}};
    LogCapture log;

    // Copies only the host from the service; the limits and the timeout stay at their defaults.
    HttpClient Client() {
        WebSettings settings;
        settings.host = service.host();
        return HttpClient(settings);
    }
    // Returns the finished request, failed or not. Running out of patience is reported with the
    // path, but does not stop the test.
    std::shared_ptr<const WebRequest> Fetch(HttpClient& client, std::string_view path) {
        auto request = client.Get(path);
        EXPECT_TRUE(PumpUntilDone(client, *request)) << path;
        return request;
    }
    // An ASSERT here keeps the test body from running when the service did not start, instead of
    // failing at each request.
    void SetUp() override { ASSERT_TRUE(service.running()); }
};

TEST_F(HttpClientTest, DeliversTheBodyOnlyInsidePoll) {
    HttpClient client = Client();
    auto request = client.Get("NoticeLoad.php");
    // Get only starts the request. Nothing is delivered until the client is polled, so callers can
    // finish setting up after Get without the result arriving in between.
    EXPECT_FALSE(request->done());
    ASSERT_TRUE(PumpUntilDone(client, *request));
    EXPECT_FALSE(request->failed()) << request->failureReason();
    EXPECT_EQ(request->status(), 200);
    auto items = SplitReply(request->text());
    // The version comes first, then three titles, then three texts. The English title is therefore
    // item 2 and the Japanese text item 6, the last.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0], "1.3");
    EXPECT_EQ(items[2], "Update");
    EXPECT_EQ(items[6], "\xE6\x96\xB0\xE7\x89\x88");
    EXPECT_EQ(client.inFlight(), 0u);
}

// Odd replies a damaged or foreign service could send, planted in its database.
TEST_F(HttpClientTest, OddRepliesSplitAsTheyArrive) {
    // The cases share one service and their changes add up, so their order matters: the last one
    // relies on the fish records having been removed by the one before it.
    struct Case {
        const char* name;
        std::function<void(service::ServiceStore&)> plant;
        const char* path;
        std::vector<std::string> items;
    } cases[] = {
        {"leading white space",
         [](auto& s) {
             // The blanks come before the first item, and there SplitReply drops them.
             s.SetNotice({" \r\n1.4", {"a", "b", "c"}, {"d", "e", "f"}});
         },
         "NoticeLoad.php",
         {"1.4", "a", "b", "c", "d", "e", "f"}},
        {"trailing comma",
         [](auto& s) {
             // An empty last text leaves the reply ending in a comma, which must still yield a
             // seventh, empty item.
             s.SetNotice({"1.4", {"a", "b", "c"}, {"d", "e", ""}});
         },
         "NoticeLoad.php",
         {"1.4", "a", "b", "c", "d", "e", ""}},
        {"extra items",
         [](auto& s) {
             // The comma inside the text is not escaped on the way, so one text arrives as two
             // items and the reply has eight.
             s.SetNotice({"1.4", {"a", "b", "c"}, {"d", "e", "f,g"}});
         },
         "NoticeLoad.php",
         {"1.4", "a", "b", "c", "d", "e", "f", "g"}},
        {"non-numeric version",
         [](auto& s) {
             s.SetNotice({"one point four", {"a", "b", "c"}, {"d", "e", "f"}});
         },
         "NoticeLoad.php",
         {"one point four", "a", "b", "c", "d", "e", "f"}},
        {"empty body",
         [](auto& s) {
             // With no records left the body is empty, which splits into one empty item, not into
             // none. A reader cannot take a non-empty list as proof of data.
             for (int k = 0; k < service::kFishKinds; ++k) s.RemoveFishRecord(k);
         },
         "FishingLoad.php",
         {""}},
        {"non-numeric length",
         [](auto& s) { s.SetFishRecord(0, "12cm", "Ann"); },
         "FishingLoad.php",
         {"12cm", "Ann"}},
    };
    for (const auto& c : cases) {
        c.plant(service.store());
        HttpClient client = Client();
        auto request = Fetch(client, c.path);
        EXPECT_FALSE(request->failed()) << c.name << ": " << request->failureReason();
        EXPECT_EQ(SplitReply(request->text()), c.items) << c.name;
    }
}

TEST_F(HttpClientTest, FailuresCarryNoBodyAndALogLine) {
    // The status is what the server answered, or 0 when no answer came. The body over the limit
    // therefore keeps its 200 although the request fails, so callers must ask failed() and not
    // rely on the status.
    struct Case {
        const char* name;
        std::function<void(WebSettings&)> configure;
        const char* path;
        long status;
    } cases[] = {
        {"refused connection", [](WebSettings& w) { w.host.port = testing::ClosedLoopbackPort(); },
         "NoticeLoad.php", 0},
        {"unknown page", [](WebSettings&) {}, "Missing.php", 404},
        {"bad request", [](WebSettings&) {}, "FishingUpdate.php?maxsize=abc", 400},
        {"no network", [](WebSettings& w) { w.reachability = NetworkReachability::NotReachable; },
         "NoticeLoad.php", 0},
        {"body over the limit", [](WebSettings& w) { w.maxBodyBytes = 64; }, "FishingLoad.php", 200},
        {"scheme not allowed", [](WebSettings& w) { w.host.scheme = "ftp"; }, "NoticeLoad.php", 0},
    };
    for (const auto& c : cases) {
        WebSettings settings;
        settings.host = service.host();
        c.configure(settings);
        HttpClient client(settings);
        // The capture is shared by the whole loop; without this the count of one warning would
        // hold for the first case only.
        log.Clear();
        auto request = Fetch(client, c.path);
        EXPECT_TRUE(request->failed()) << c.name;
        // Also for the refused body: the part that had arrived before the limit is not handed out.
        EXPECT_TRUE(request->text().empty()) << c.name;
        EXPECT_EQ(request->status(), c.status) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.name;
        EXPECT_EQ(client.inFlight(), 0u) << c.name;
    }
}

// One client runs request after request on the same handles and connection: each outcome is
// its own, whatever the one before it was (refused body, unknown page, two at once).
TEST_F(HttpClientTest, OneClientJudgesEachRequestOnItsOwn) {
    HttpClient client = Client();
    // Kept as own strings, because the request they come from is a temporary of this statement.
    // They are the reference for the later steps.
    const std::string fish = Fetch(client, "FishingLoad.php")->text();
    const std::string notice = Fetch(client, "NoticeLoad.php")->text();
    // Makes sure that the limit of 64 used below really refuses this page.
    ASSERT_GT(fish.size(), 100u);
    struct Step {
        const char* path;
        std::size_t limit;
        long status;
        const std::string* body;  // nothing: the request fails
    } steps[] = {
        {"FishingLoad.php", 64, 200, nullptr},  {"FishingLoad.php", 1 << 20, 200, &fish},
        {"Missing.php", 1 << 20, 404, nullptr}, {"NoticeLoad.php", 1 << 20, 200, &notice},
        {"FishingLoad.php", 64, 200, nullptr},  {"NoticeLoad.php", 1 << 20, 200, &notice},
    };
    for (const auto& step : steps) {
        // Changed on the living client: a new limit applies to the next request, and a refusal
        // under the small one must not stick.
        client.settings().maxBodyBytes = step.limit;
        auto request = Fetch(client, step.path);
        EXPECT_EQ(request->status(), step.status) << step.path;
        EXPECT_EQ(request->failed(), step.body == nullptr) << step.path << " " << step.limit;
        EXPECT_EQ(request->text(), step.body ? *step.body : "") << step.path;
    }
    // Both are started before either is pumped, so they are in flight together. The bodies must
    // not mix, whichever finishes first.
    auto first = client.Get("FishingLoad.php");
    auto second = client.Get("NoticeLoad.php");
    ASSERT_TRUE(PumpUntilDone(client, *first));
    ASSERT_TRUE(PumpUntilDone(client, *second));
    EXPECT_EQ(first->text(), fish);
    EXPECT_EQ(second->text(), notice);
    EXPECT_EQ(client.inFlight(), 0u);
}

// Only a 2xx reply is an answer: a redirect or "not modified" carries no body the game could
// read, and the client follows no redirect to another host.
TEST(HttpClientStatus, ARedirectIsAFailureWhateverItsBody) {
    for (int status : {301, 302, 304, 307, 199}) {
        SCOPED_TRACE(status);
        // The nine bytes of the body match the Content-Length, so the reply is complete and well
        // formed: only its status can make the request fail.
        testing::CannedReplyServer server("HTTP/1.1 " + std::to_string(status) +
                                          " Moved\r\nLocation: http://127.0.0.1:1/elsewhere\r\n"
                                          "Content-Length: 9\r\nConnection: close\r\n\r\n1.3|a|b|c");
        WebSettings settings;
        settings.host = server.host();
        HttpClient client(settings);
        LogCapture log;
        auto request = client.Get("NoticeLoad.php");
        ASSERT_TRUE(PumpUntilDone(client, *request));
        EXPECT_TRUE(request->failed());
        EXPECT_TRUE(request->text().empty());
        // The first reply's own status shows that the redirect was not followed.
        EXPECT_EQ(request->status(), status);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
}

TEST_F(HttpClientTest, BodyLimitIsInclusive) {
    HttpClient probe = Client();
    size_t size = Fetch(probe, "FishingLoad.php")->text().size();
    ASSERT_GT(size, 100u);
    // The limit is the largest size still accepted: a body of exactly that size passes, and one
    // byte less of room refuses it.
    for (auto [limit, fails] : {std::pair{size, false}, std::pair{size - 1, true}}) {
        WebSettings settings;
        settings.host = service.host();
        settings.maxBodyBytes = limit;
        HttpClient client(settings);
        EXPECT_EQ(Fetch(client, "FishingLoad.php")->failed(), fails) << limit;
    }
}

TEST(HttpClientTimeout, AHungRequestFailsOnTheInjectedClock) {
    testing::SilentListener silent;
    double now = 100.0;
    WebSettings settings;
    settings.host.port = silent.port();
    settings.timeoutSeconds = 10.0;
    // The client reads the time through this lambda, which refers to now, so changing the variable
    // moves its clock and the test need not wait ten real seconds.
    HttpClient client(settings, [&] { return now; });
    LogCapture log;
    auto request = client.Get("NoticeLoad.php");
    // Gives the connection some real time to come up while the injected clock stands still at 100.
    for (int i = 0; i < 5; ++i) {
        client.WaitForActivity(10);
        client.Poll();
    }
    // 9.9 of the 10 seconds have gone, so the request is still open. At 110.0 exactly 10 have
    // gone, and reaching the limit already counts as a timeout.
    now = 109.9;
    client.Poll();
    EXPECT_FALSE(request->done());
    now = 110.0;
    client.Poll();
    ASSERT_TRUE(request->done());
    EXPECT_TRUE(request->failed());
    EXPECT_EQ(request->failureReason(), "no answer within the timeout");
    EXPECT_EQ(client.inFlight(), 0u);
    EXPECT_TRUE(log.Contains("no answer within the timeout"));
}

// Names go up percent-encoded inside their quotes and come back byte for byte.
TEST_F(HttpClientTest, UploadedNamesArriveWhole) {
    // Each has something that could break a query or a quoted value: separators and percent signs,
    // a quote inside the quotes, multi-byte text, and a markup tag. None has a comma, since that
    // would split the name in the reply.
    const std::string names[] = {
        "Kim & Lee = #1 100% +",
        "O'Neil",
        "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98 \xE3\x81\x82",
        "<color=red>Ann</color>",
    };
    int kind = 0;
    for (const auto& name : names) {
        HttpClient client = Client();
        std::string id = std::to_string(kind);
        // Each name goes to a record of its own, chosen by id. The size is sent bare, the name and
        // the id in quotes.
        auto upload = Fetch(client, PathWithQuery("FishingUpdate.php", {{"maxsize", "999"},
                                                                        {"username", SingleQuoted(name)},
                                                                        {"id", SingleQuoted(id)}}));
        EXPECT_FALSE(upload->failed()) << name << ": " << upload->failureReason();
        auto items = SplitReply(Fetch(client, "FishingLoad.php")->text());
        // Two items for each record, so 46 items are 23 records: record 2 has its size at item 4
        // and its name at item 5.
        ASSERT_EQ(items.size(), 46u);
        EXPECT_EQ(items[2 * kind], "999");
        // The tag comes back as it was sent; uploading and loading do not alter markup in names.
        EXPECT_EQ(items[2 * kind + 1], name);
        ++kind;
    }
    // Its fields are parted by slashes, so the whole row stays one item when the reply is split on
    // commas.
    std::string row = "Kim & Lee/40/12/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2";
    HttpClient client = Client();
    auto upload = Fetch(
        client, PathWithQuery("HexagonBattleUpdate.php", {{"state", SingleQuoted(row)}, {"id", "'3'"}}));
    EXPECT_FALSE(upload->failed()) << upload->failureReason();
    auto rows = SplitReply(Fetch(client, "HexagonBattleLoad.php")->text());
    ASSERT_EQ(rows.size(), 70u);
    // One item for each row, counted from 0, so the id '3' is item 3.
    EXPECT_EQ(rows[3], row);
}

}  // namespace
}  // namespace vrpg
