// The local service's own rules: options, refused uploads, records that only improve.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/net/web_query.h"
#include "engine/net/web_reply.h"
#include "tests/support/local_service.h"
#include "tests/support/web_pump.h"
#include "tools/service/service_options.h"

namespace vrpg {
namespace {

TEST(ServiceOptions, ParsesPortDatabaseAndNoticeSeed) {
    std::string error;
    auto options = service::ParseServiceOptions(
        {"--port", "0", "--db", "/tmp/x.sqlite", "--notice-version", "1.4", "--notice-title-ja",
         "\xE3\x81\x82", "--notice-text-ko", "\xEA\xB9\x80"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->databasePath, "/tmp/x.sqlite");
    EXPECT_EQ(options->noticeVersion, "1.4");
    // Each language has its own slot, the same for titles and texts: ja is slot 2 and ko is slot
    // 0. Only a text was given for ko, so its title stays unset.
    EXPECT_EQ(options->noticeTitles[2], "\xE3\x81\x82");
    EXPECT_EQ(options->noticeTexts[0], "\xEA\xB9\x80");
    EXPECT_FALSE(options->noticeTitles[0]);

    struct Case {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--port", "70000"}, "--port takes a number from 0 to 65535"},
        {{"--port", "http"}, "--port takes a number from 0 to 65535"},
        {{"--notice-text-en", "a,b"}, "--notice-text-en may not contain \",\""},
        {{"--db"}, "missing value after --db"},
        {{"--bind", "0.0.0.0"}, "unknown option --bind"},
    };
    for (const auto& c : bad) {
        // Cleared so that a message left by the case before cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(service::ParseServiceOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// The test framework makes a new fixture for each test, so each one has its own service process
// and a fresh database, and uploads in one test cannot show in another.
struct ServiceTest : ::testing::Test {
    testing::LocalService service;
    LogCapture quiet;

    // Uses a new client for each call and pumps it until the reply is in. The request is shared,
    // so it can be read after the client is gone. A timeout is recorded as a failure but still
    // returns the request.
    std::shared_ptr<const WebRequest> Fetch(const std::string& path) {
        WebSettings settings;
        settings.host = service.host();
        HttpClient client(settings);
        auto request = client.Get(path);
        EXPECT_TRUE(testing::PumpUntilDone(client, *request)) << path;
        return request;
    }
    std::vector<std::string> Items(const std::string& path) { return SplitReply(Fetch(path)->text()); }
    // The service's constructor does not throw when the process fails to announce a port, so the
    // check is made here, where an assertion can stop the test.
    void SetUp() override { ASSERT_TRUE(service.running()); }
};

// A crowd of connections that never send a request (or stall in their headers) holds no
// worker the game's request needs: it is answered while they stay open.
TEST_F(ServiceTest, ANormalRequestIsAnsweredWhileSilentClientsHoldConnections) {
    std::vector<int> silent;
    // Even-numbered connections send nothing at all; odd-numbered ones stop inside a header, so
    // both kinds of stall are held at once.
    for (int i = 0; i < 100; ++i) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(service.port()));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        if (i % 2) {
            ASSERT_EQ(::send(fd, "GET / HTTP/1.1\r\nHo", 19, 0), 19);  // a header left half-way
        }
        silent.push_back(fd);
    }
    // Bounded well inside the time the silent ones would take to be dropped in turn.
    WebSettings settings;
    settings.host = service.host();
    HttpClient client(settings);
    auto request = client.Get("/NoticeLoad.php");
    // 80 rounds and not the default 400, so an answer that comes only after waiting out the silent
    // clients fails.
    EXPECT_TRUE(testing::PumpUntilDone(client, *request, 80));
    // Closed only now, because the point is that they were open during the whole request.
    for (int fd : silent) ::close(fd);
}

TEST_F(ServiceTest, ANewDatabaseHoldsTheStartingRecordsAndRanking) {
    auto fish = Items("FishingLoad.php");
    // 23 records of two items each, length then holder: record n is at 2n and 2n + 1, so items 44
    // and 45 are record 22.
    ASSERT_EQ(fish.size(), 46u);
    EXPECT_EQ(fish[0], "56");
    EXPECT_EQ(fish[1], "Guest0");
    EXPECT_EQ(fish[44], "480");
    EXPECT_EQ(fish[45], "Guest22");
    auto rows = Items("HexagonBattleLoad.php");
    // Ranking rows are one item each, with 24 values parted by slashes inside it.
    ASSERT_EQ(rows.size(), 70u);
    for (const auto& row : rows) EXPECT_EQ(SplitText(row, '/').size(), 24u) << row;
    EXPECT_EQ(rows[69].substr(0, 9), "User69/0/");
}

TEST_F(ServiceTest, RefusesUploadsThatWouldSpoilTheListsAndKeepsTheData) {
    // A row of 24 values that is valid once quoted. Most of the refused rows differ from it in one
    // point, so that the refusal can be put down to that point.
    const std::string goodRow = "Ann/5/10/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2";
    auto fish = [](std::string size, std::string name, std::string id) {
        return PathWithQuery("FishingUpdate.php", {{"maxsize", size}, {"username", name}, {"id", id}});
    };
    auto rank = [](std::string row, std::string id) {
        return PathWithQuery("HexagonBattleUpdate.php", {{"state", row}, {"id", id}});
    };
    // Ids stop at 22 for fish and 69 for rows, so 23 and 70 are the first ones outside. A length
    // of 999 would beat the starting 56 of fish 0, so an upload taken by mistake would show when
    // the lists are compared.
    const std::string refused[] = {
        fish("abc", "'Ann'", "'0'"),
        fish("-1", "'Ann'", "'0'"),
        fish("999", "Ann", "'0'"),     // name not quoted
        fish("999", "'A,nn'", "'0'"),  // a comma would split the list
        fish("999", "''", "'0'"),
        fish("999", "'" + std::string(101, 'x') + "'", "'0'"),
        fish("999", "'Ann'", "'23'"),
        fish("999", "'Ann'", "0"),
        rank("'" + goodRow + "/9'", "'0'"),  // 25 values
        rank("'Ann/5/10'", "'0'"),
        rank("'Ann/five/10/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2'", "'0'"),
        rank("'A,nn/5/10/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2'", "'0'"),
        rank(goodRow, "'0'"),
        rank("'" + goodRow + "'", "'70'"),
        rank("'" + goodRow + "'", "'-1'"),
    };
    // Both lists are read before the uploads and compared whole afterwards, since a 400 alone does
    // not prove that nothing was written.
    auto fishBefore = Items("FishingLoad.php");
    auto rowsBefore = Items("HexagonBattleLoad.php");
    for (const auto& path : refused) EXPECT_EQ(Fetch(path)->status(), 400) << path;
    EXPECT_EQ(Items("FishingLoad.php"), fishBefore);
    EXPECT_EQ(Items("HexagonBattleLoad.php"), rowsBefore);
}

// The lists are answered from a kept reply; a change made through another connection to the
// file (a hand repair, a test planting data) shows in the next reply all the same.
TEST_F(ServiceTest, ListsShowChangesMadeByAnotherConnectionToTheFile) {
    const std::string row = "Ann/5/10/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2";
    struct Case {
        const char* path;
        std::function<void(service::ServiceStore&)> plant;
        size_t item;
        std::string shown;
    } cases[] = {
        {"NoticeLoad.php",
         [](service::ServiceStore& s) {
             auto n = s.Notice();
             n.version = "9.9";
             s.SetNotice(n);
         },
         0, "9.9"},
        {"FishingLoad.php", [](service::ServiceStore& s) { s.SetFishRecord(3, "144", "Planted"); }, 7,
         "Planted"},
        {"HexagonBattleLoad.php", [&](service::ServiceStore& s) { ASSERT_TRUE(s.SetRankingRow(4, row)); }, 4,
         row},
    };
    for (const auto& c : cases) {
        auto before = Items(c.path);  // the reply is kept from here on
        ASSERT_GT(before.size(), c.item) << c.path;
        // The planted value must be new, or the later check would pass without any change.
        ASSERT_NE(before[c.item], c.shown) << c.path;
        EXPECT_EQ(Items(c.path), before) << c.path;
        // Writes from the test process through its own connection, so the service is not told of
        // the change by a request.
        c.plant(service.store());
        auto after = Items(c.path);
        ASSERT_GT(after.size(), c.item) << c.path;
        EXPECT_EQ(after[c.item], c.shown) << c.path;
        // Putting the old item back lets one comparison cover the rest. The fish case also writes
        // a length, at item 6, so its 144 has to equal the starting length of fish 3.
        after[c.item] = before[c.item];
        EXPECT_EQ(after, before) << c.path << ": only the planted item changed";
    }
}

// The steps build on each other on fish 0, which starts at 56: 55 is kept out, an equal 56 takes
// the record over, 70 raises it, and 0 changes nothing.
TEST_F(ServiceTest, AFishRecordIsReplacedOnlyByACatchAtLeastAsLong) {
    struct Step {
        const char* size;
        const char* name;
        const char* reply;
        const char* length;
        const char* holder;
    } steps[] = {
        {"55", "Bo", "kept", "56", "Guest0"},
        {"56", "Cy", "stored", "56", "Cy"},
        {"70", "Di", "stored", "70", "Di"},
        {"0", "Ed", "kept", "70", "Di"},
    };
    for (const auto& s : steps) {
        auto reply = Fetch(PathWithQuery(
            "FishingUpdate.php", {{"maxsize", s.size}, {"username", SingleQuoted(s.name)}, {"id", "'0'"}}));
        EXPECT_EQ(reply->text(), s.reply) << s.size;
        // Read again after each upload, because the reply word alone does not show what the list
        // now holds.
        auto items = Items("FishingLoad.php");
        EXPECT_EQ(items[0], s.length) << s.size;
        EXPECT_EQ(items[1], s.holder) << s.size;
    }
}

}  // namespace
}  // namespace vrpg
