#pragma once
// What stands behind the rewarded-ads service: our timed stand-in, or a bridge to a real ad
// network. A provider reports through its queue, from any thread; the service hands the
// events to the game on the main thread at the start of a frame.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ads/ad_types.h"

namespace vrpg {

class AdEventQueue {
  public:
    void Post(AdEventArgs e) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
    }
    // Everything posted so far, oldest first; `out` is replaced.
    void Drain(std::vector<AdEventArgs>& out) {
        out.clear();
        std::lock_guard lock(mutex_);
        out.swap(events_);
    }

  private:
    std::mutex mutex_;
    std::vector<AdEventArgs> events_;
};

class RewardedAdProvider {
  public:
    virtual ~RewardedAdProvider() = default;
    // Posts Initialized when ready.
    virtual void Initialize(AdEventQueue& queue) = 0;
    // Posts Loaded or FailedToLoad.
    virtual void Load(const AdRequest& request, const std::string& unitId, AdEventQueue& queue) = 0;
    virtual bool IsLoaded() const = 0;
    // Plays the loaded ad; posts Rewarded (if earned) and then Closed.
    virtual void Show(AdEventQueue& queue) = 0;
    // Called on the main thread at the start of every frame with unscaled frame time.
    virtual void Tick(float /*unscaledDeltaTime*/, AdEventQueue& /*queue*/) {}
};

}  // namespace vrpg
