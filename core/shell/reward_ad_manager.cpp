/*
 * Drives one rewarded ad at a time through the ad service's events. A click puts up the waiting
 * look and requests an ad; the loaded event shows it, the rewarded event adds boxes to the player
 * state, and the closed or failed event resets the window and drops the handlers. The four
 * subscriptions live together: they are made in RequestRewardAd and removed in Unsubscribe.
 */
#include "core/shell/reward_ad_manager.h"

#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/ads/rewarded_ads.h"
#include "engine/app/app_settings.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

RewardedAds& RewardAdManager::ads() const { return gameObject().engine().Service<RewardedAds>(); }

void RewardAdManager::Awake() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    saleManager = GetComponent<RewardAdWindow>();
    if (!saleManager) Log::Error("RewardAdManager: no ad window beside it; the watch button does nothing");
    idReward = gameObject().engine().Service<Application>().GetSetting(AppSettingKeys::AdUnitId);
    ads().Initialize([] {});
}

// The handlers capture this, so they must be gone before the object is.
void RewardAdManager::OnDestroy() { Unsubscribe(); }

// Does nothing without a window or before the cool-down is over. The blocker and circle stay up
// until the closed or failed handler tells the window to reset.
void RewardAdManager::OnGetMorePointsClicked() {
    RewardAdWindow* w = saleManager.get();
    if (!w || !w->isAdsCheck) return;
    // One request at a time: a second set of handlers would grant the boxes twice.
    if (requesting()) return;
    if (Text* t = w->adsCountText[2].get()) t->text = "Loading...";
    if (GameObject* o = w->loadingCircle.get()) o->SetActive(true);
    if (GameObject* o = w->allBlockWindow.get()) o->SetActive(true);
    RequestRewardAd();
}

// Setting closedSub_ is what makes requesting() true and holds off further clicks.
void RewardAdManager::RequestRewardAd() {
    RewardedAds& a = ads();
    a.LoadAd(AdRequestBuild(), idReward);
    loadedSub_ =
        a.OnAdLoaded().Subscribe([this](const AdEventArgs& e) { HandleOnRewardedAdLoaded(e); }, this);
    rewardedSub_ = a.OnAdRewarded().Subscribe([this](const AdEventArgs& e) { HandleOnAdRewarded(e); }, this);
    closedSub_ =
        a.OnAdClosed().Subscribe([this](const AdEventArgs& e) { HandleOnRewardedAdClosed(e); }, this);
    failedSub_ = a.OnAdFailedToLoad().Subscribe(
        [this](const AdEventArgs& e) { HandleOnRewardedAdFailedToLoad(e); }, this);
}

void RewardAdManager::ShowRewardAd() {
    if (ads().IsLoaded()) ads().Show();
}

void RewardAdManager::HandleOnRewardedAdLoaded(const AdEventArgs&) { ShowRewardAd(); }

// Grants boxes by the current tier, then moves it on: at tier 3 the player gets 3 boxes and the
// level goes to 4 and wraps to 1. A level outside 1 to 3 grants nothing but still advances, so 0
// becomes 1.
void RewardAdManager::HandleOnAdRewarded(const AdEventArgs&) {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    // The service's own reward amount is not ours: the tier says how many boxes.
    if (p->adsLevel >= 1 && p->adsLevel <= kTopTier) p->adsBoxAmount += p->adsLevel;
    ++p->adsLevel;
    if (p->adsLevel > kTopTier) p->adsLevel = 1;
}

// Unsubscribe drops the rewarded handler too, so a reward counts only if its event arrives before
// this one.
void RewardAdManager::HandleOnRewardedAdClosed(const AdEventArgs&) {
    if (RewardAdWindow* w = saleManager.get()) w->AdsInitialization();
    Unsubscribe();
}

void RewardAdManager::HandleOnRewardedAdFailedToLoad(const AdEventArgs&) {
    // Nothing else would lift the waiting look; the player may try again.
    if (RewardAdWindow* w = saleManager.get()) w->AdsLoadFailed();
    Unsubscribe();
}

void RewardAdManager::Unsubscribe() {
    RewardedAds& a = ads();
    a.OnAdLoaded().Unsubscribe(loadedSub_);
    a.OnAdRewarded().Unsubscribe(rewardedSub_);
    a.OnAdClosed().Unsubscribe(closedSub_);
    a.OnAdFailedToLoad().Unsubscribe(failedSub_);
}

}  // namespace vrpg
