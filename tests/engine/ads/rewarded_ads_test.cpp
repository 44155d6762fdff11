// The rewarded-ads service and our stand-in: event order, failure settings, safe handlers.
#include "engine/ads/rewarded_ads.h"

#include <gtest/gtest.h>

#include "engine/ads/stand_in_ad_provider.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

// The game's ad manager in miniature: load on request, show when loaded, note every event.
class AdWatcher : public Component {
    VRPG_COMPONENT(AdWatcher)
    std::vector<std::string> seen;
    // The load is requested before the handlers are attached. That works because its result is
    // delivered in a later frame, not from inside LoadAd. Each subscription passes this as its
    // owner, so they can all be dropped together through UnsubscribeAll.
    void Request() {
        auto& ads = RewardedAds::Current();
        ads.LoadAd(AdRequest{}, "unit-1");
        loadedSub = ads.OnAdLoaded().Subscribe(
            [this](const AdEventArgs&) {
                Note("loaded");
                if (RewardedAds::Current().IsLoaded()) RewardedAds::Current().Show();
            },
            this);
        rewardedSub = ads.OnAdRewarded().Subscribe(
            [this](const AdEventArgs& e) {
                // The cast makes the amount read "1"; to_string on a floating-point value would
                // add six decimals.
                Note("rewarded " + e.reward.type + " " + std::to_string(static_cast<int>(e.reward.amount)));
            },
            this);
        // The handler removes its own subscription while the close event is being delivered,
        // together with the other two, so a later Request does not get every event twice.
        closedSub = ads.OnAdClosed().Subscribe(
            [this](const AdEventArgs&) {
                Note("closed");
                auto& a = RewardedAds::Current();
                a.OnAdLoaded().Unsubscribe(loadedSub);
                a.OnAdRewarded().Unsubscribe(rewardedSub);
                a.OnAdClosed().Unsubscribe(closedSub);
            },
            this);
        // The handle is not kept, so this subscription outlives the close event and stays until
        // UnsubscribeAll. A second Request without that call would note each failure twice.
        ads.OnAdFailedToLoad().Subscribe([this](const AdEventArgs& e) { Note("failed: " + e.message); },
                                         this);
    }
    void OnDestroy() override { RewardedAds::Current().UnsubscribeAll(this); }
    // The frame number is added after " @" so that tests can check the timing; Names cuts it off
    // again for tests that only compare the order.
    void Note(const std::string& what) {
        seen.push_back(what + " @" + std::to_string(gameObject().engine().frameCount()));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& s : seen) out.push_back(s.substr(0, s.find(" @")));
        return out;
    }
    AdSubscription loadedSub, rewardedSub, closedSub;
};

// The engine is declared first because the initialisers of the other two members use it. They are
// references to objects obtained from it, so they must not be used once it is gone.
struct AdsTest : ::testing::Test {
    Engine engine{EngineConfig{0.25f, 1}};
    RewardedAds& ads = engine.Service<RewardedAds>();
    AdWatcher& watcher = engine.NewObject("UIManager")->AddComponent<AdWatcher>();
};

TEST_F(AdsTest, ALoadedAdRewardsThenClosesOnUnscaledTime) {
    bool initialised = false;
    ads.Initialize([&] { initialised = true; });
    EXPECT_FALSE(initialised);  // completion comes on the main thread, next frame
    engine.Step();
    EXPECT_TRUE(initialised);

    watcher.Request();
    engine.SetTimeScale(0);  // the quit dialog may hold game time; the video plays on
    engine.RunSeconds(0.5f);
    EXPECT_EQ(watcher.Names(), (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(ads.standIn()->showing());
    EXPECT_FALSE(ads.IsLoaded());  // a shown ad is used up
    engine.RunSeconds(5.0f);
    // At 0.25 s a frame, the single Step, 2 frames for 0.5 s and 20 frames for 5 s end at frame
    // 23. The ad was shown in frame 3, and 3 + 20 gives the 23 checked below.
    EXPECT_EQ(watcher.Names(), (std::vector<std::string>{"loaded", "rewarded Reward 1", "closed"}));
    // Reward and close arrive in the same frame, in that order, 5 s after the show.
    EXPECT_EQ(watcher.seen[1], "rewarded Reward 1 @23");
    EXPECT_EQ(watcher.seen[2], "closed @23");
    EXPECT_EQ(ads.standIn()->lastUnitId(), "unit-1");
    EXPECT_EQ(ads.OnAdLoaded().subscriberCount(), 0u);  // the close handler unsubscribed
    EXPECT_EQ(ads.OnAdFailedToLoad().subscriberCount(), 1u);
}

// The first two cases fail before an ad is shown. In the third the ad closes after 2 s of its 5 s,
// so the close event comes without a reward.
TEST_F(AdsTest, FailureSettingsGiveTheirEvents) {
    struct Case {
        const char* name;
        bool failToLoad;
        float closeEarlyAfter;
        NetworkReachability network;
        std::vector<std::string> events;
    } cases[] = {
        {"no fill", true, -1, NetworkReachability::LocalAreaNetwork, {"failed: no fill"}},
        {"offline", false, -1, NetworkReachability::NotReachable, {"failed: the network is not reachable"}},
        {"closed early", false, 2.0f, NetworkReachability::CarrierDataNetwork, {"loaded", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        watcher.seen.clear();
        engine.Service<Application>().SetInternetReachability(c.network);
        ads.standIn()->settings.failToLoad = c.failToLoad;
        ads.standIn()->settings.closeEarlyAfter = c.closeEarlyAfter;
        // Drops what the previous case left behind: its failure handler and, where no ad was
        // closed, the other three as well. Otherwise the next failure would be noted twice.
        ads.UnsubscribeAll(&watcher);
        watcher.Request();
        engine.RunSeconds(10);
        EXPECT_EQ(watcher.Names(), c.events);
        EXPECT_FALSE(ads.IsLoaded());
        // The condition converts to 1 or 0: exactly one warning for a failed load, none for an ad
        // closed early.
        EXPECT_EQ(log.Count(LogLevel::Warning),
                  c.failToLoad || c.network == NetworkReachability::NotReachable);
    }
    // Of the three cases only the early close got as far as showing an ad.
    EXPECT_EQ(ads.standIn()->showCount(), 1);
}

// A caller waiting for an answer would hang if the second load were dropped in silence, so it has
// to receive a failure event. The watcher still hears it, as its failure handler stays subscribed
// after Request.
TEST_F(AdsTest, ALoadAskedForWhileAnAdShowsFailsInsteadOfGoingUnanswered) {
    watcher.Request();
    engine.RunSeconds(1);
    ASSERT_TRUE(ads.standIn()->showing());
    LogCapture log;
    ads.LoadAd(AdRequest{}, "unit-1");
    engine.Step();
    EXPECT_EQ(watcher.Names(), (std::vector<std::string>{"loaded", "failed: an ad is showing"}));
    EXPECT_TRUE(ads.standIn()->showing());  // the ad on screen plays on
    engine.RunSeconds(5);
    EXPECT_EQ(watcher.Names().back(), "closed");
}

// Settings arrive as text. "1" and "1.5" convert, while "soon" is no number, so the video length
// keeps its default of 5 s and the log names the key.
TEST_F(AdsTest, TheStandInReadsItsFailureSettingsFromTheApplication) {
    AppSettings s;
    s.values["ads_fail_to_load"] = "1";
    s.values["ads_close_early"] = "1.5";
    s.values["ads_video_seconds"] = "soon";
    engine.Service<Application>().Configure(s);
    LogCapture log;
    auto read = StandInAdSettings::FromApplication(engine.Service<Application>());
    EXPECT_TRUE(read.failToLoad);
    EXPECT_FLOAT_EQ(read.closeEarlyAfter, 1.5f);
    EXPECT_FLOAT_EQ(read.videoSeconds, 5.0f);  // the bad value is logged and ignored
    EXPECT_TRUE(log.Contains("ads_video_seconds"));
}

TEST_F(AdsTest, ADestroyedSubscriberIsNeverCalled) {
    int calls = 0;
    GameObject* window = engine.NewObject("AdWindow");
    auto& owner = window->AddComponent<AdWatcher>();  // forgets to unsubscribe below
    // The two handlers add 1 and 10, so the total tells which of them ran: 10 means only the one
    // without an owner, 11 would mean both.
    ads.OnAdLoaded().Subscribe([&](const AdEventArgs&) { ++calls; }, &owner);
    AdSubscription plain = ads.OnAdLoaded().Subscribe([&](const AdEventArgs&) { calls += 10; });
    // Destroying the window has to silence the handler owned by its component; the one without an
    // owner is tied to no object and goes on.
    engine.Destroy(window);
    ads.LoadAd(AdRequest{}, "unit-1");
    engine.RunSeconds(1);
    EXPECT_EQ(calls, 10);
    ads.OnAdLoaded().Unsubscribe(plain);
    // Unsubscribe also empties the handle passed to it, which is why the second call has nothing
    // left to remove.
    EXPECT_FALSE(plain);
    ads.OnAdLoaded().Unsubscribe(plain);  // twice is harmless
    ads.LoadAd(AdRequest{}, "unit-1");
    engine.RunSeconds(1);
    EXPECT_EQ(calls, 10);

    LogCapture log;
    // The loads above left an ad ready, and the fixture's watcher never called Request, so nothing
    // has shown it yet. The first Show succeeds and only the second one warns.
    ads.Show();
    ads.Show();  // the first used the ad up
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace vrpg
