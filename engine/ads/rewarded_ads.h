#pragma once
// The rewarded-video ads service as the game uses it:
//
//   auto& ads = RewardedAds::Current();
//   ads.Initialize([] {});
//   ads.LoadAd(AdRequest{}, unitId);
//   loadedSub = ads.OnAdLoaded().Subscribe([this](const AdEventArgs&) { ShowRewardAd(); }, this);
//   ...
//   ads.OnAdLoaded().Unsubscribe(loadedSub);
//
// Events reach subscribers on the main thread, in the deliver phase at the start of a frame;
// after a successful load comes Loaded; a shown ad gives Rewarded (when watched to the end)
// and then Closed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_event.h"
#include "engine/ads/rewarded_ad_provider.h"

namespace vrpg {

class Engine;
class StandInAdProvider;

class RewardedAds {
  public:
    explicit RewardedAds(Engine& engine);
    ~RewardedAds();
    RewardedAds(const RewardedAds&) = delete;
    RewardedAds& operator=(const RewardedAds&) = delete;

    static RewardedAds& Current();

    // `onComplete` runs on the main thread once the provider is ready.
    void Initialize(std::function<void()> onComplete);
    void LoadAd(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const;
    void Show();

    AdEvent& OnAdLoaded() { return loaded_; }
    AdEvent& OnAdFailedToLoad() { return failedToLoad_; }
    AdEvent& OnAdRewarded() { return rewarded_; }
    AdEvent& OnAdClosed() { return closed_; }
    // Drops every subscription a component made (for OnDestroy).
    void UnsubscribeAll(const Component* owner);

    // Our stand-in is used unless another provider is put in; null when it is not in use.
    void UseProvider(std::unique_ptr<RewardedAdProvider> provider);
    StandInAdProvider* standIn() { return standIn_; }

  private:
    void Deliver();

    Engine& engine_;
    std::unique_ptr<RewardedAdProvider> provider_;
    StandInAdProvider* standIn_ = nullptr;
    AdEventQueue queue_;
    std::vector<AdEventArgs> delivering_;
    std::vector<std::function<void()>> initCallbacks_;
    AdEvent loaded_, failedToLoad_, rewarded_, closed_;
};

}  // namespace vrpg
