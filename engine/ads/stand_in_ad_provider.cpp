/*
 * Imitates an ad network with a state machine driven by one clock: Idle, Loading, Loaded, Showing
 * and back to Idle. Load and Show begin a stage and zero the clock; Tick adds the frame time and
 * posts the outcome once the configured time has passed. A failed load also returns to Idle.
 */
#include "engine/ads/stand_in_ad_provider.h"

#include <charconv>
#include <cmath>

#include "engine/app/application.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
// Events are built field by field: GCC 12 at -O3 takes the strings of a braced temporary
// with empty members for uninitialized (-Wmaybe-uninitialized).
AdEventArgs Event(AdEventType type) {
    AdEventArgs e;
    e.type = type;
    return e;
}

// Leaves `out` alone when the setting is empty or bad, so the caller's default stands. The whole
// text must parse: "2.5" is taken, while "2.5s" stops short of the end and is refused. from_chars
// also accepts "inf" and "nan", hence the finite check.
void ReadSeconds(const Application& app, std::string_view key, float& out) {
    std::string text = app.GetSetting(key);
    if (text.empty()) return;
    float v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v) || v < 0) {
        Log::Warning("setting " + std::string(key) + " is not a number of seconds: " + text);
        return;
    }
    out = v;
}
}  // namespace

StandInAdSettings StandInAdSettings::FromApplication(const Application& app) {
    StandInAdSettings s;
    std::string fail = app.GetSetting("ads_fail_to_load");
    s.failToLoad = fail == "1" || fail == "true";
    ReadSeconds(app, "ads_close_early", s.closeEarlyAfter);
    ReadSeconds(app, "ads_video_seconds", s.videoSeconds);
    ReadSeconds(app, "ads_load_seconds", s.loadSeconds);
    return s;
}

StandInAdProvider::StandInAdProvider(const Application& app)
    : StandInAdProvider(app, StandInAdSettings::FromApplication(app)) {}

StandInAdProvider::StandInAdProvider(const Application& app, StandInAdSettings s)
    : settings(std::move(s)), app_(app) {}

// The event waits for the next Tick, so several calls before it give a single Initialized.
void StandInAdProvider::Initialize(AdEventQueue&) { initPending_ = true; }

void StandInAdProvider::Load(const AdRequest&, const std::string& unitId, AdEventQueue& queue) {
    ++loadCount_;
    lastUnitId_ = unitId;
    if (state_ == State::Showing) {
        // Refused loudly: a caller waiting for its load must hear that none is coming.
        AdEventArgs refused = Event(AdEventType::FailedToLoad);
        refused.message = "an ad is showing";
        queue.Post(std::move(refused));
        return;
    }
    // Loading again while Loading or Loaded starts over: a ready ad is given up and IsLoaded stays
    // false until the new load completes.
    state_ = State::Loading;
    clock_ = 0;
}

void StandInAdProvider::Show(AdEventQueue&) {
    if (state_ != State::Loaded) {
        Log::Warning("ads: Show was called with no ad loaded");
        return;
    }
    ++showCount_;
    // Leaving Loaded uses the ad up; another Show needs another Load first.
    state_ = State::Showing;
    clock_ = 0;
}

void StandInAdProvider::Tick(float dt, AdEventQueue& queue) {
    if (initPending_) {
        initPending_ = false;
        queue.Post(Event(AdEventType::Initialized));
    }
    if (state_ == State::Loading) {
        clock_ += dt;
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // end the load a frame late.
        if (clock_ + 1e-6f < settings.loadSeconds) return;
        // Reachability is read only when the load time is up, so a connection lost and regained
        // before then does no harm.
        if (settings.failToLoad || app_.internetReachability() == NetworkReachability::NotReachable) {
            state_ = State::Idle;
            AdEventArgs failed = Event(AdEventType::FailedToLoad);
            failed.message = settings.failToLoad ? "no fill" : "the network is not reachable";
            queue.Post(std::move(failed));
        } else {
            state_ = State::Loaded;
            queue.Post(Event(AdEventType::Loaded));
        }
    } else if (state_ == State::Showing) {
        clock_ += dt;
        // Closing early must fall before the video's end. With a 5 second video, 3 closes at 3
        // without a reward, while 5 or the default -1 plays to the end and rewards.
        bool early = settings.closeEarlyAfter >= 0 && settings.closeEarlyAfter < settings.videoSeconds;
        float end = early ? settings.closeEarlyAfter : settings.videoSeconds;
        if (clock_ + 1e-6f < end) return;
        state_ = State::Idle;
        if (!early) {
            AdEventArgs rewarded = Event(AdEventType::Rewarded);
            rewarded.reward = {settings.rewardType, settings.rewardAmount};
            queue.Post(std::move(rewarded));
        }
        queue.Post(Event(AdEventType::Closed));
    }
}

}  // namespace vrpg
