// The new-record upload: the request the game builds, and what the real local service on
// loopback makes of it, down to the next start's download.
#include "facilities/fishing/fish_record_upload.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/net/web_service.h"
#include "facilities/fishing/angler_fsm.h"
#include "tests/facilities/fishing/fishing_world.h"
#include "tests/support/local_service.h"
#include "tests/support/web_game_fixture.h"
#include "tests/support/web_pump.h"
#include "village/fish_record_download.h"

namespace vrpg {
namespace {

TEST(FishRecordUploadPath, QuotesAndPercentEncodesEveryValue) {
    struct Case {
        int length;
        const char* name;
        int kind;
        const char* path;
    } cases[] = {
        {87, "Hong", 0, "FishingUpdate.php?maxsize=87&username=%27Hong%27&id=%270%27"},
        {0, "Kim O'Lee & co", 22,
         "FishingUpdate.php?maxsize=0&username=%27Kim%20O%27Lee%20%26%20co%27&id=%2722%27"},
        {5, "\xEA\xB9\x80/x", 3, "FishingUpdate.php?maxsize=5&username=%27%EA%B9%80%2Fx%27&id=%273%27"},
        // The list separates its items with ","; the name keeps a full-width comma instead.
        {5, "a,b", 1, "FishingUpdate.php?maxsize=5&username=%27a%EF%BC%8Cb%27&id=%271%27"},
    };
    for (const Case& c : cases) EXPECT_EQ(FishRecordUploadPath(c.length, c.name, c.kind), c.path) << c.name;
}

// The service first, so it outlives the engine and its open connections.
struct FishRecordUploadTest : testing::ServiceForTest, testing::FishingWorld {
    void SetUp() override {
        ASSERT_TRUE(service.running());
        auto& app = engine.Service<Application>();
        app.SetInternetReachability(NetworkReachability::LocalAreaNetwork);
        app.SetSetting(std::string(AppSettingKeys::ServiceHost),
                       "http://127.0.0.1:" + std::to_string(service.port()));
        spot->isNetwork = true;  // as if the spot had been created online
    }
    // Lands a catch of kind 0 that beats the stored record, and lets its upload finish.
    void LandRecord(int length) {
        player().fishLength[0] = "1";
        ASSERT_TRUE(RunUntil([this] { return angler->state == CharacterMotion::Idle; }, 3));
        ASSERT_TRUE(CastAndLand());
        SetCatch("B", length, 65, 12, 0.22f);
        ASSERT_TRUE(WaitForBite());
        ASSERT_TRUE(Hook());
        ASSERT_TRUE(RunUntil([this] { return spot->isNewRecord; }, 10));
        ASSERT_TRUE(testing::StepUntilRepliesDelivered(engine));
        spot->ButtonEvent_ResultClose();
    }
};

TEST_F(FishRecordUploadTest, ANewRecordReachesTheServiceWithTheNameIntact) {
    struct Case {
        const char* name;
        const char* stored;
    } cases[] = {
        {"Hong Gil-dong", "Hong Gil-dong"},
        {"O'Brien", "O'Brien"},
        {"\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98", "\xEA\xB9\x80\xEC\xB2\xA0\xEC\x88\x98"},
        {"\xE5\xB1\xB1\xE7\x94\xB0 / 2", "\xE5\xB1\xB1\xE7\x94\xB0 / 2"},
        {"Ann,Bo",
         "Ann\xEF\xBC\x8C"
         "Bo"},
    };
    int length = 60;
    for (const Case& c : cases) {
        player().playerName = c.name;
        LandRecord(++length);
        auto records = service.store().FishRecords();
        EXPECT_EQ(records[0].length, std::to_string(length)) << c.name;
        EXPECT_EQ(records[0].holder, c.stored) << c.name;
        EXPECT_EQ(player().fishUser[0], c.name);  // the live record keeps the name as typed
    }
    // The list stays whole: the next start's download reads every kind, the new record too.
    player().fishUser[0] = "";
    auto& download = engine.NewObject("NextStart")->AddComponent<FishRecordDownload>();
    ASSERT_TRUE(testing::StepUntilRepliesDelivered(engine));
    EXPECT_TRUE(download.isNetwork);
    EXPECT_EQ(player().fishLength[0], std::to_string(length));
    EXPECT_EQ(player().fishUser[0],
              "Ann\xEF\xBC\x8C"
              "Bo");
}

TEST_F(FishRecordUploadTest, ARecordMadeOfflineStaysLocal) {
    spot->isNetwork = false;
    player().playerName = "Hong";
    const auto before = service.store().FishRecords();
    LandRecord(70);
    EXPECT_EQ(player().fishLength[0], "70");
    EXPECT_EQ(engine.Service<WebService>().client().inFlight(), 0);
    EXPECT_EQ(service.store().FishRecords()[0].holder, before[0].holder);
    EXPECT_EQ(service.store().FishRecords()[0].length, before[0].length);
}

}  // namespace
}  // namespace vrpg
