// The village's ad window with the rewarded ads behind it and the reward box opener: the
// cool-down display, the watch button's whole round trip on our ad stand-in (tiers, early
// close, failed load, repeated presses) and the twelve prizes.
#include "prefabs/ad_window.h"

#include <gtest/gtest.h>

#include <map>

#include "core/scene/method_names.h"
#include "core/shell/reward_ad_manager.h"
#include "engine/ads/rewarded_ads.h"
#include "engine/ads/stand_in_ad_provider.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_query.h"
#include "facilities/ads/random_box_process.h"
#include "facilities/ads/ui_sale_button_manager.h"
#include "prefabs/currency_hud.h"
#include "prefabs/ui_kit.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

struct AdWindowTest : testing::GameFixture {
    // These pointers stay null until Open has loaded the scene, so a test must call Open before
    // using them or WatchAd. The player's state can be set earlier, as the offline test does.
    UI_SaleButtonManager* sale = nullptr;
    RewardAdManager* ads = nullptr;
    RandomBoxProcess* box = nullptr;

    AdWindowTest() {
        // Only the builder is registered here; Open loads the scene by the same index, 2. The
        // currency HUD is built first, since its result is an argument of BuildAdWindow.
        engine.scenes().Register(2, "Village", [] {
            GameObject& hub = UiRoot("UIManager");
            hub.SetTag("UIManager");
            BuildAdWindow(hub, BuildCurrencyHud(hub));
        });
    }
    void Open(NetworkReachability network = NetworkReachability::LocalAreaNetwork) {
        // Reachability is set before the load, so the window is offline or online from its first
        // frame.
        engine.Service<Application>().SetInternetReachability(network);
        engine.LoadSceneNow(2);
        sale = engine.FindObjectOfType<UI_SaleButtonManager>();
        ads = engine.FindObjectOfType<RewardAdManager>();
        box = engine.FindObjectOfType<RandomBoxProcess>(true);
        // A fatal assertion leaves only the function it stands in, so a failure here ends Open but
        // not the calling test. It also requires a void return type, which is why Open and WatchAd
        // return nothing.
        ASSERT_TRUE(sale && ads && box);
        engine.Step();
    }
    StandInAdProvider& standIn() { return *engine.Service<RewardedAds>().standIn(); }
    UiPressResult Press(std::string_view key) { return PressButton(engine, key); }
    // An unset reference counts as not shown. A negative check therefore also passes when the
    // object was never wired up, and only a positive check proves that it exists.
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeInHierarchy(); }
    bool Shown(const Ref<Text>& t) const { return t && t->gameObject().activeInHierarchy(); }
    // Cool-down done, the window open, the watch button pressed.
    void WatchAd() {
        // 900 is the full cool-down. The step after it lets the window notice and set its ready
        // flag before the watch button is pressed.
        player().adsCountTime = 900;
        engine.Step();
        // The opening button is a toggle, so pressing it while the window is open would close it
        // and hide the watch button.
        if (!Shown(sale->adsWindow)) {
            ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
        }
        ASSERT_EQ(Press(method::kOnGetMorePointsClicked), UiPressResult::Pressed);
        // Long enough for the whole trip of loading, showing, rewarding and closing, so callers
        // can check the final state at once.
        engine.RunSeconds(8);
    }
};

TEST_F(AdWindowTest, TheCoolDownShowsAsAPercentUntilTheReadyText) {
    Open();
    // The fill is seconds / 900 and the percent is rounded up: 0.5 s is 0.06% and reads 1%, 500 s
    // is 55.6% and reads 56%. The 900 row must come last, because the ready state does not go back
    // by itself. Its fill of 0 is not compared.
    struct Case {
        float seconds;
        const char* percent;  // nullptr: the ready text
        float fill;
    } cases[] = {{0, "0%", 0},
                 {0.5f, "1%", 0.5f / 900},
                 {450, "50%", 0.5f},
                 {500, "56%", 500.0f / 900},
                 {899.5f, "100%", 899.5f / 900},
                 {900, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        player().adsCountTime = c.seconds;
        engine.Step();
        if (c.percent) {
            EXPECT_FALSE(sale->isAdsCheck);
            EXPECT_EQ(sale->adsCountText[0]->text, c.percent);
            // The first two texts show the same percent and the third is kept for the ready
            // message, so the two groups are never shown together.
            EXPECT_EQ(sale->adsCountText[1]->text, c.percent);
            EXPECT_FALSE(Shown(sale->adsCountText[2]));
            EXPECT_FALSE(sale->adsVideoImage->gameObject().activeSelf());
            EXPECT_FLOAT_EQ(sale->adsGaugeImage->fillAmount(), c.fill);
        } else {
            EXPECT_TRUE(sale->isAdsCheck);
            EXPECT_EQ(sale->adsCountText[2]->text, Description(454));
            EXPECT_TRUE(sale->adsVideoImage->gameObject().activeSelf());
            EXPECT_FALSE(Shown(sale->adsCountText[0]));
        }
    }
    // Once ready, the display stands until an ad has been watched.
    player().adsCountTime = 10;
    engine.Step();
    // The count was put back to 10, but the flag is latched: lowering the time alone does not
    // return the display to a percent.
    EXPECT_TRUE(sale->isAdsCheck);
}

TEST_F(AdWindowTest, TheFirstOpeningShowsTierOneAndThreeBoxes) {
    Open();
    EXPECT_FALSE(Shown(sale->adsWindow));
    // The player starts part way through the cool-down, for example 500 / 900 = 55.6%, which
    // rounds up to 56%.
    EXPECT_EQ(sale->adsCountText[0]->text, "56%");
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    EXPECT_TRUE(Shown(sale->adsWindow));
    EXPECT_TRUE(Shown(sale->levelSelectImages[0]));
    EXPECT_FALSE(Shown(sale->levelSelectImages[1]));
    EXPECT_FALSE(Shown(sale->levelSelectImages[2]));
    EXPECT_EQ(sale->resultText->text, Description(449));
    // The starting stock is 3 boxes at tier 1. Later tests build on it, such as the 4 expected
    // after one watched ad.
    EXPECT_EQ(sale->adsButtonText->text, Description(452) + " X 3");
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);  // the same button closes it
    EXPECT_FALSE(Shown(sale->adsWindow));
}

TEST_F(AdWindowTest, OfflineTheWindowRefusesWithTheOfflineMessage) {
    player().adsCountTime = 450;
    Open(NetworkReachability::NotReachable);
    EXPECT_TRUE(Shown(sale->offlineImage[0]));
    EXPECT_FALSE(Shown(sale->adsCountText[0]));
    // Pressed only says that the tap reached the handler. The handler itself then refuses and
    // shows the caution instead of the window.
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    EXPECT_TRUE(Shown(sale->cautionWindow));
    EXPECT_EQ(sale->cautionText->text, Description(442));
    EXPECT_FALSE(Shown(sale->adsWindow));
    // Back online: the caution must be closed first, then the window opens.
    engine.Service<Application>().SetInternetReachability(NetworkReachability::CarrierDataNetwork);
    // Calling the handler directly skips the covered check in PressButton, so the refusal seen
    // here comes from the handler, which will not open the window while the caution is up.
    sale->ButtonEvent_OpenSAdsItem();
    EXPECT_FALSE(Shown(sale->adsWindow));
    ASSERT_EQ(Press("AdsCautionCloseButton"), UiPressResult::Pressed);
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    EXPECT_TRUE(Shown(sale->adsWindow));
    // A frame has to run for the display to swap the offline picture for the percent, 450 / 900 =
    // 50%.
    engine.Step();
    EXPECT_FALSE(Shown(sale->offlineImage[0]));
    EXPECT_EQ(sale->adsCountText[0]->text, "50%");
}

TEST_F(AdWindowTest, EachWatchedAdGrantsBoxesByTierAndRestartsTheCoolDown) {
    struct Case {
        int tier, boxesAdded, nextTier;
    } cases[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 1}, {0, 0, 1}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        player().adsLevel = c.tier;
        const int before = player().adsBoxAmount;
        // Each ad closes the window at the end, so WatchAd opens it anew for every row and the
        // rows do not depend on each other.
        WatchAd();
        EXPECT_EQ(player().adsBoxAmount, before + c.boxesAdded);
        EXPECT_EQ(player().adsLevel, c.nextTier);
        // The count is still exactly 0 after the run, so nothing in this scene advances it. Tests
        // set the time themselves.
        EXPECT_EQ(player().adsCountTime, 0);
        EXPECT_FALSE(sale->isAdsCheck);
        EXPECT_FALSE(Shown(sale->adsWindow));
        EXPECT_FALSE(Shown(sale->allBlockWindow));
        EXPECT_FALSE(Shown(sale->loadingCircle));
        EXPECT_FALSE(ads->requesting());
        EXPECT_EQ(sale->adsCountText[0]->text, "0%");
    }
    // One ad per row, including the tier 0 row that granted no box.
    EXPECT_EQ(standIn().showCount(), 4);
}

TEST_F(AdWindowTest, AnAdClosedEarlyGrantsNothingButRestartsTheCoolDown) {
    Open();
    // Must be set before WatchAd, so that the ad is closed before it has earned its reward.
    standIn().settings.closeEarlyAfter = 1;
    WatchAd();
    // Boxes and tier keep their starting values because both depend on the reward, while the
    // cool-down restarts on closing whether or not the reward was earned.
    EXPECT_EQ(player().adsBoxAmount, 3);
    EXPECT_EQ(player().adsLevel, 1);
    EXPECT_EQ(player().adsCountTime, 0);
    EXPECT_FALSE(sale->isAdsCheck);
}

TEST_F(AdWindowTest, TheWatchButtonWaitsForTheCoolDownAndTakesOneRequestAtATime) {
    // One second short of the 900 needed, the closest whole value at which the button must still
    // do nothing.
    player().adsCountTime = 899;
    Open();
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    ASSERT_EQ(Press(method::kOnGetMorePointsClicked), UiPressResult::Pressed);
    engine.RunSeconds(8);
    // The button can be pressed during the cool-down, but no load may be requested from the
    // provider. Waiting 8 seconds rules out a late one.
    EXPECT_EQ(standIn().loadCount(), 0);
    EXPECT_FALSE(Shown(sale->allBlockWindow));

    player().adsCountTime = 900;
    engine.Step();
    ASSERT_EQ(Press(method::kOnGetMorePointsClicked), UiPressResult::Pressed);
    // No frame runs between the press and these checks, so the handler itself must put up the
    // waiting look. Otherwise the player could tap again before the blocker appears.
    EXPECT_EQ(sale->adsCountText[2]->text, "Loading...");
    EXPECT_TRUE(Shown(sale->loadingCircle));
    EXPECT_TRUE(Shown(sale->allBlockWindow));
    EXPECT_EQ(Press(method::kOnGetMorePointsClicked), UiPressResult::Covered);
    ads->OnGetMorePointsClicked();  // the blocker aside, a second press must not double the grant
    engine.RunSeconds(8);
    // Two calls led to a single load and a single grant: 3 + 1 = 4 boxes, and the tier moved by
    // one step only.
    EXPECT_EQ(standIn().loadCount(), 1);
    EXPECT_EQ(player().adsBoxAmount, 4);
    EXPECT_EQ(player().adsLevel, 2);
}

TEST_F(AdWindowTest, AFailedLoadLiftsTheWaitingLookAndLetsThePlayerTryAgain) {
    Open();
    standIn().settings.failToLoad = true;
    // Created before WatchAd, so that it is already capturing when the load fails.
    LogCapture log;
    WatchAd();
    EXPECT_TRUE(log.Contains("failed to load"));
    EXPECT_FALSE(Shown(sale->loadingCircle));
    EXPECT_FALSE(Shown(sale->allBlockWindow));
    // A failed load costs the player nothing. The ready flag and the 900 seconds stay, so the next
    // try needs no new wait.
    EXPECT_TRUE(sale->isAdsCheck);
    EXPECT_EQ(player().adsCountTime, 900);
    EXPECT_EQ(sale->adsCountText[2]->text, Description(454));
    EXPECT_FALSE(ads->requesting());

    standIn().settings.failToLoad = false;
    // The window is still open and the cool-down still full, so the watch button is pressed
    // directly. WatchAd would set the count to 900 again and hide a failure to keep it.
    ASSERT_EQ(Press(method::kOnGetMorePointsClicked), UiPressResult::Pressed);
    engine.RunSeconds(8);
    EXPECT_EQ(player().adsBoxAmount, 4);
    EXPECT_EQ(player().adsCountTime, 0);
}

// Opens one box with the prize forced to `kind` after the draw.
struct Prize {
    int kind;
    // Left empty for gems and seeds, where the name depends on which one was drawn and is looked
    // up after the opening.
    std::string name;
    // A pointer to member lets a table row choose the counter to check, which is then read from
    // both the old and the new state.
    int PlayerState::*stock;  // null: gold, spirit exp, gems or seeds
    const char* sound;        // nullptr: none
};

TEST_F(AdWindowTest, EachPrizeKindIsNamedCreditedAndSounded) {
    Open();
    // More boxes than the twelve openings below use up, so no press is refused for lack of stock.
    player().adsBoxAmount = 99;
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    const Prize prizes[] = {
        {0, Description(453), nullptr, nullptr},
        {1, Description(54), nullptr, "box_spirit_exp"},
        {2, "", nullptr, "box_goods"},
        {3, Description(225), &PlayerState::wood, "box_goods"},
        {4, Description(187), &PlayerState::leather, "box_goods"},
        {5, "", nullptr, "box_goods"},
        {6, Description(198), &PlayerState::mine_Tool, "box_goods"},
        {7, Description(199), &PlayerState::mine_Powder, "box_goods"},
        {8, "", nullptr, "box_goods"},
        {9, Description(226), &PlayerState::fishBait, "box_goods"},
        {10, Description(260), &PlayerState::racingTicket, "box_goods"},
        {11, "", nullptr, "box_goods"},
    };
    for (const Prize& p : prizes) {
        SCOPED_TRACE(p.kind);
        // A copy, not a reference, so the amounts from before the opening survive the grant.
        const PlayerState before = player();
        ASSERT_EQ(Press(method::kButtonEvent_RandomBox), UiPressResult::Pressed);
        // The press makes the draw, but the prize is credited only when the opening ends.
        // Overwriting the kind between the two forces the prize, so it must happen before time
        // runs on.
        box->itemSelectNumber = p.kind;
        EXPECT_TRUE(box->isRandomBoxCheck);
        EXPECT_TRUE(Shown(sale->allBlockWindow));
        // Taking the sounds also clears them, so the second take below holds only what was played
        // during the opening.
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"box_open"});
        engine.RunSeconds(2.5f);
        EXPECT_FALSE(box->isRandomBoxCheck);
        EXPECT_FALSE(Shown(sale->allBlockWindow));
        EXPECT_EQ(player().adsBoxAmount, before.adsBoxAmount - 1);
        EXPECT_EQ(sale->adsButtonText->text,
                  Description(452) + " X " + std::to_string(player().adsBoxAmount));

        int amount = box->itemAmount;
        std::string name = p.name;
        if (p.kind == 0) {
            // Gold and spirit experience have their own amount fields; the other kinds share
            // itemAmount. The lower bound is included and the upper is not, so gold runs from 300
            // to 1099.
            amount = box->goldAmount;
            EXPECT_GE(amount, 300);
            EXPECT_LT(amount, 1100);
            EXPECT_EQ(player().currentGold, before.currentGold + amount);
        } else if (p.kind == 1) {
            amount = box->expAmount;
            EXPECT_GE(amount, 200);
            EXPECT_LT(amount, 550);
            EXPECT_EQ(player().currentSpiritExp, before.currentSpiritExp + amount);
        } else if (p.kind == 2 || p.kind == 8) {
            const size_t g = static_cast<size_t>(box->gemSelectNumber);
            name = player().GetGemName(box->gemSelectNumber);
            EXPECT_EQ(player().gems[g], before.gems[g] + amount);
        } else if (p.kind == 5 || p.kind == 11) {
            const size_t s = static_cast<size_t>(box->seedSelectNumber);
            name = player().GetSeedName(box->seedSelectNumber);
            EXPECT_EQ(player().seeds[s], before.seeds[s] + amount);
        } else {
            // Only kinds with a stock pointer get here. The rows with a null one are all caught by
            // the branches above, and a new row without a pointer would need its own branch.
            EXPECT_EQ(player().*(p.stock), before.*(p.stock) + amount);
        }
        // Countable prizes come in amounts of 2 to 5.
        if (p.kind >= 2) {
            EXPECT_GE(amount, 2);
            EXPECT_LT(amount, 6);
        }
        EXPECT_EQ(sale->resultText->text, name + " X " + std::to_string(amount) + "\r\n" + Description(234));
        std::vector<std::string> sounds = TakeSounds();
        if (p.sound) {
            // A search rather than an exact comparison, since other sounds may be played in the
            // same span.
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), p.sound), sounds.end());
        } else {
            // rfind with position 0 returns 0 only when the text begins with "box_". Gold may thus
            // play other sounds, but none of the box ones.
            for (const std::string& s : sounds) EXPECT_NE(s.rfind("box_", 0), 0u) << s;
        }
    }
}

TEST_F(AdWindowTest, GemsAndSeedsComeTwiceAsOftenAsAnyOtherPrize) {
    Open();
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    std::map<int, int> kinds;
    const int draws = 12000;
    player().adsBoxAmount = draws;
    for (int i = 0; i < draws; ++i) {
        // The draw and its result are called back to back, so no time has to be simulated for
        // 12000 openings. The result call cannot be left out: while an opening is pending, the
        // next one is refused.
        box->ButtonEvent_RandomBox();
        ++kinds[box->itemSelectNumber];
        box->Event_RandomBoxResult();
    }
    // The map holds only kinds that were drawn, so a size of 12 proves that each came up. This
    // check has to precede the lookups below, because operator[] would add a missing kind.
    ASSERT_EQ(kinds.size(), 12u);
    const int gems = kinds[2] + kinds[8], seeds = kinds[5] + kinds[11];
    for (int k : {0, 1, 3, 4, 6, 7, 9, 10}) {
        // Twelve equally likely kinds give 12000 / 12 = 1000 each. The spread is about 30, so 150
        // leaves wide room for chance.
        EXPECT_NEAR(kinds[k], 1000, 150) << k;
        // Gems take two of the twelve kinds, about 2000 draws against 1000. The limit of one and a
        // half times, about 1500, lies well between the two.
        EXPECT_GT(gems, kinds[k] * 3 / 2) << k;
        EXPECT_GT(seeds, kinds[k] * 3 / 2) << k;
    }
    EXPECT_EQ(player().adsBoxAmount, 0);
}

TEST_F(AdWindowTest, ABoxOpensOnceAtATimeAndNotAtAllWithoutBoxes) {
    Open();
    player().adsBoxAmount = 1;
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    ASSERT_EQ(Press(method::kButtonEvent_RandomBox), UiPressResult::Pressed);
    box->ButtonEvent_RandomBox();  // under the blocker, a second press is still one box
    engine.RunSeconds(2.5f);
    EXPECT_EQ(player().adsBoxAmount, 0);
    EXPECT_EQ(sale->adsButtonText->text, Description(452) + " X 0");
    // Throws away the sounds of the first opening, so that the final check sees only the refused
    // press.
    TakeSounds();
    ASSERT_EQ(Press(method::kButtonEvent_RandomBox), UiPressResult::Pressed);
    // With no boxes left the tap still reaches the handler, but no opening starts, the count stays
    // at 0 and no sound plays.
    EXPECT_FALSE(box->isRandomBoxCheck);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(AdWindowTest, ClosingTheWindowMidOpeningCallsTheOpeningOff) {
    Open();
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    ASSERT_EQ(Press(method::kButtonEvent_RandomBox), UiPressResult::Pressed);
    // Stops part way, before the prize would be credited.
    engine.RunSeconds(0.5f);
    sale->adsWindow->SetActive(false);  // as a touch on the stick does
    // Checked without a frame in between, so hiding the window must itself cancel the opening and
    // lift the blocker. A blocker left up would cover the screen with nothing to remove it.
    EXPECT_FALSE(box->isRandomBoxCheck);
    EXPECT_FALSE(Shown(sale->allBlockWindow));
    // Runs past the moment the prize would have come, to show that no result is still waiting to
    // fire.
    engine.RunSeconds(3);
    EXPECT_EQ(player().adsBoxAmount, 3);  // the box was not granted, so it stays
    ASSERT_EQ(Press(method::kButtonEvent_OpenSAdsItem), UiPressResult::Pressed);
    ASSERT_EQ(Press(method::kButtonEvent_RandomBox), UiPressResult::Pressed);
    engine.RunSeconds(2.5f);
    // A full opening after the cancelled one takes exactly one box, 3 - 1 = 2, so the cancelled
    // one left nothing behind that blocks or doubles the next.
    EXPECT_EQ(player().adsBoxAmount, 2);
}

}  // namespace
}  // namespace vrpg
