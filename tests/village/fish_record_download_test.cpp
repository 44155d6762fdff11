// The fish record list download against the real local service on loopback.
#include "village/fish_record_download.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "tests/support/web_game_fixture.h"
#include "tests/support/web_pump.h"
#include "tools/service/service_defaults.h"

namespace vrpg {
namespace {

struct FishRecordDownloadTest : testing::WebGameFixture {
    // The player's own records, which a refused download must leave as they are.
    FishRecordDownloadTest() {
        player().fishLength.fill("7");
        player().fishUser.fill("Me");
    }
    // A village start: the download component is created and its reply delivered.
    FishRecordDownload& StartVillage() {
        auto& download = engine.NewObject("UIManager")->AddComponent<FishRecordDownload>();
        EXPECT_TRUE(testing::StepUntilRepliesDelivered(engine));
        return download;
    }
    void RestoreServiceRecord(int kind) {
        service::FishRecord record = service::DefaultFishRecord(kind);
        service.store().SetFishRecord(kind, record.length, record.holder);
    }
    void ExpectRecordsKept() {
        for (size_t k = 0; k < kFishKindCount; ++k) {
            EXPECT_EQ(player().fishLength[k], "7") << "kind " << k;
            EXPECT_EQ(player().fishUser[k], "Me") << "kind " << k;
        }
    }
};

TEST_F(FishRecordDownloadTest, FillsEveryLengthAndHolderWithTheFallbackAtALimit) {
    struct Planted {
        int kind;
        const char* length;
        const char* stored;
    } planted[] = {
        {0, "86", "86"},    {1, "87", "87"},     // below the limits of kinds 0 (87) and 1 (120)
        {2, "76", "48"},    {3, "9999", "144"},  // at and far over the limits of kinds 2 and 3
        {21, "339", "339"}, {22, "670", "480"},
    };
    for (const auto& p : planted)
        service.store().SetFishRecord(p.kind, p.length, "Angler" + std::to_string(p.kind));

    FishRecordDownload& download = StartVillage();
    EXPECT_TRUE(download.isNetwork);
    for (int k = 0; k < kFishKindCount; ++k) {
        service::FishRecord expected = service::DefaultFishRecord(k);
        for (const auto& p : planted)
            if (p.kind == k) expected = {k, p.stored, "Angler" + std::to_string(k)};
        EXPECT_EQ(player().fishLength[static_cast<size_t>(k)], expected.length) << "kind " << k;
        EXPECT_EQ(player().fishUser[static_cast<size_t>(k)], expected.holder) << "kind " << k;
    }
}

TEST_F(FishRecordDownloadTest, AHolderNameWithTagsIsStoredEscaped) {
    service.store().SetFishRecord(6, "50", "<b>Mallory</b>");
    StartVillage();
    EXPECT_EQ(player().fishUser[6],
              "\xEF\xBC\x9C"
              "b\xEF\xBC\x9EMallory\xEF\xBC\x9C/b\xEF\xBC\x9E");
    EXPECT_EQ(player().fishLength[6], "50");
}

TEST_F(FishRecordDownloadTest, AShortOrNonNumericReplyOrNoReplyChangesNothing) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort());
    const std::string notFound = "http://127.0.0.1:" + std::to_string(service.port()) + "/no/such/base";
    struct Case {
        const char* name;
        std::function<void()> spoil;
        int spoiledKind;  // the service record to put back after the case, or -1
    } cases[] = {
        {"a kind missing: 44 items", [&] { service.store().RemoveFishRecord(22); }, 22},
        {"a length with a unit", [&] { service.store().SetFishRecord(5, "12cm", "A"); }, 5},
        {"a fractional length", [&] { service.store().SetFishRecord(22, "1.5", "A"); }, 22},
        {"connection refused", [&] { SetServiceHost(refused); }, -1},
        {"not found on the service", [&] { SetServiceHost(notFound); }, -1},
        {"no network", [&] { app().SetInternetReachability(NetworkReachability::NotReachable); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        c.spoil();
        FishRecordDownload& download = StartVillage();
        ExpectRecordsKept();
        EXPECT_EQ(download.isNetwork, c.name != std::string("no network"));
        // The refusal is logged once; without a network there is no request to fail.
        EXPECT_EQ(log.Count(LogLevel::Warning), download.isNetwork ? 1 : 0);

        if (c.spoiledKind >= 0) RestoreServiceRecord(c.spoiledKind);
        UseOwnService();
        app().SetInternetReachability(NetworkReachability::LocalAreaNetwork);
    }
}

}  // namespace
}  // namespace vrpg
