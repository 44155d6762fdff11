#pragma once
// The village's rewarded ads: the watch button loads an ad, a loaded ad is shown, a watched
// one grants reward boxes by the ad tier (1, 2, 3, then 1 again), and its close hands back
// to the ad window, which starts the cool-down again. Sits beside the ad window's manager
// on the object tagged "UIManager".
#include <string>

#include "core/scene/method_names.h"
#include "core/shell/reward_ad_window.h"
#include "engine/ads/ad_event.h"
#include "engine/ads/ad_types.h"

namespace vrpg {

class PlayerBaseData;
class RewardedAds;

class RewardAdManager : public Component {
    VRPG_COMPONENT(RewardAdManager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kOnGetMorePointsClicked, &RewardAdManager::OnGetMorePointsClicked);
    }
    static constexpr int kTopTier = 3;

    std::string idReward;  // the rewarded-ad unit, a setting
    Ref<PlayerBaseData> pdata;
    Ref<RewardAdWindow> saleManager;

    void Awake() override;
    void OnDestroy() override;

    void OnGetMorePointsClicked();
    void RequestRewardAd();
    AdRequest AdRequestBuild() const { return AdRequest{}; }
    void ShowRewardAd();

    void HandleOnRewardedAdLoaded(const AdEventArgs& args);
    void HandleOnAdRewarded(const AdEventArgs& args);
    void HandleOnRewardedAdClosed(const AdEventArgs& args);
    void HandleOnRewardedAdFailedToLoad(const AdEventArgs& args);

    // A request is under way (its handlers are subscribed).
    bool requesting() const { return static_cast<bool>(closedSub_); }

  private:
    void Unsubscribe();
    RewardedAds& ads() const;

    AdSubscription loadedSub_, rewardedSub_, closedSub_, failedSub_;
};

}  // namespace vrpg
