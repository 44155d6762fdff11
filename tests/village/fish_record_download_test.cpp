// The fish record list download against the real local service on loopback.
#include "village/fish_record_download.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "tests/support/web_game_fixture.h"
#include "tests/support/web_pump.h"

namespace vrpg {
namespace {

struct FishRecordDownloadTest : testing::WebGameFixture {
    FishRecordDownloadTest() { Reset(); }
    // The service's list and the player's own records as every case begins.
    void Reset() {
        UseOwnService();
        app().SetInternetReachability(NetworkReachability::LocalAreaNetwork);
        for (int k = 0; k < kFishKindCount; ++k) {
            service.store().SetFishRecord(k, std::to_string(10 + k), "Angler" + std::to_string(k));
            player().fishLength[static_cast<size_t>(k)] = "7";
            player().fishUser[static_cast<size_t>(k)] = "Me";
        }
    }
    // A village start: the download component is created and its reply delivered.
    FishRecordDownload& StartVillage() {
        auto& download = engine.NewObject("UIManager")->AddComponent<FishRecordDownload>();
        EXPECT_TRUE(testing::StepUntilRepliesDelivered(engine));
        return download;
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
        {0, "86", "86"}, {1, "87", "87"},     // below the limits of kinds 0 (87) and 1 (120)
        {2, "76", "48"},  {3, "9999", "144"}, // at and far over the limits of kinds 2 and 3
        {21, "339", "339"}, {22, "670", "480"},
    };
    for (const auto& p : planted) service.store().SetFishRecord(p.kind, p.length, "Angler" + std::to_string(p.kind));

    FishRecordDownload& download = StartVillage();
    EXPECT_TRUE(download.isNetwork);
    for (int k = 0; k < kFishKindCount; ++k) {
        std::string expected = std::to_string(10 + k);
        for (const auto& p : planted)
            if (p.kind == k) expected = p.stored;
        EXPECT_EQ(player().fishLength[static_cast<size_t>(k)], expected) << "kind " << k;
        EXPECT_EQ(player().fishUser[static_cast<size_t>(k)], "Angler" + std::to_string(k)) << "kind " << k;
    }
}

TEST_F(FishRecordDownloadTest, AHolderNameWithTagsIsStoredEscaped) {
    service.store().SetFishRecord(6, "50", "<b>Mallory</b>");
    StartVillage();
    EXPECT_EQ(player().fishUser[6], "\xEF\xBC\x9C" "b\xEF\xBC\x9EMallory\xEF\xBC\x9C/b\xEF\xBC\x9E");
    EXPECT_EQ(player().fishLength[6], "50");
}

TEST_F(FishRecordDownloadTest, AShortOrNonNumericReplyOrNoReplyChangesNothing) {
    struct Case {
        const char* name;
        void (*plant)(FishRecordDownloadTest&);
    } cases[] = {
        {"a kind missing: 44 items", [](FishRecordDownloadTest& t) { t.service.store().RemoveFishRecord(22); }},
        {"a length with a unit", [](FishRecordDownloadTest& t) { t.service.store().SetFishRecord(5, "12cm", "A"); }},
        {"a fractional length", [](FishRecordDownloadTest& t) { t.service.store().SetFishRecord(22, "1.5", "A"); }},
        {"connection refused",
         [](FishRecordDownloadTest& t) {
             t.SetServiceHost("http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort()));
         }},
        {"not found on the service",
         [](FishRecordDownloadTest& t) {
             t.SetServiceHost("http://127.0.0.1:" + std::to_string(t.service.port()) + "/no/such/base");
         }},
        {"no network", [](FishRecordDownloadTest& t) { t.app().SetInternetReachability(NetworkReachability::NotReachable); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        LogCapture log;
        c.plant(*this);
        FishRecordDownload& download = StartVillage();
        ExpectRecordsKept();
        EXPECT_EQ(download.isNetwork, c.name != std::string("no network"));
        EXPECT_EQ(log.Count(LogLevel::Warning), download.isNetwork ? 1 : 0);
    }
}

}  // namespace
}  // namespace vrpg
