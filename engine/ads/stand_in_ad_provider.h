#pragma once
// Our ad network: "plays" a video for a set number of real (unscaled) seconds, then rewards
// and closes. Settings make loads fail or the viewer close early, for tests and scripts.
#include <string>

#include "engine/ads/rewarded_ad_provider.h"

namespace vrpg {

class Application;

struct StandInAdSettings {
    float loadSeconds = 0.5f;
    float videoSeconds = 5.0f;
    bool failToLoad = false;
    float closeEarlyAfter = -1;  // >= 0: closed after this many seconds, without the reward
    std::string rewardType = "Reward";
    double rewardAmount = 1;

    // Named application settings: "ads_fail_to_load" (1/true), "ads_close_early" (seconds),
    // "ads_video_seconds", "ads_load_seconds". Bad values are logged and left at the default.
    static StandInAdSettings FromApplication(const Application& app);
};

class StandInAdProvider : public RewardedAdProvider {
  public:
    explicit StandInAdProvider(const Application& app);
    StandInAdProvider(const Application& app, StandInAdSettings settings);

    StandInAdSettings settings;

    void Initialize(AdEventQueue& queue) override;
    void Load(const AdRequest& request, const std::string& unitId, AdEventQueue& queue) override;
    bool IsLoaded() const override { return state_ == State::Loaded; }
    void Show(AdEventQueue& queue) override;
    void Tick(float unscaledDeltaTime, AdEventQueue& queue) override;

    // What the game asked for, for tests.
    int loadCount() const { return loadCount_; }
    int showCount() const { return showCount_; }
    const std::string& lastUnitId() const { return lastUnitId_; }
    bool showing() const { return state_ == State::Showing; }

  private:
    enum class State { Idle, Loading, Loaded, Showing };
    const Application& app_;
    State state_ = State::Idle;
    float clock_ = 0;
    bool initPending_ = false;
    int loadCount_ = 0;
    int showCount_ = 0;
    std::string lastUnitId_;
};

}  // namespace vrpg
