/*
 * Passes rewarded-ad requests to one exchangeable provider and turns what it reports into
 * callbacks and events. Requests share a queue with the provider; in the deliver phase Deliver
 * ticks the provider, drains that queue into delivering_ and raises the matching event for each
 * entry. A caller of LoadAd or Show therefore hears the outcome from Deliver, not from inside its
 * own call.
 */
#include "engine/ads/rewarded_ads.h"

#include "engine/ads/stand_in_ad_provider.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

RewardedAds::RewardedAds(Engine& engine) : engine_(engine) {
    auto standIn = std::make_unique<StandInAdProvider>(engine.Service<Application>());
    standIn_ = standIn.get();
    provider_ = std::move(standIn);
    engine_.AddPhaseHook(FramePhase::Deliver, [this] { Deliver(); });
}

RewardedAds::~RewardedAds() = default;

RewardedAds& RewardedAds::Current() { return Engine::Current()->Service<RewardedAds>(); }

void RewardedAds::UseProvider(std::unique_ptr<RewardedAdProvider> provider) {
    // A null provider is ignored, which keeps provider_ non-null: the other methods use it
    // unchecked.
    if (!provider) return;
    provider_ = std::move(provider);
    // Gives null for any other kind of provider, so standIn_ never points at the one just
    // destroyed.
    standIn_ = dynamic_cast<StandInAdProvider*>(provider_.get());
}

void RewardedAds::Initialize(std::function<void()> onComplete) {
    if (onComplete) initCallbacks_.push_back(std::move(onComplete));
    provider_->Initialize(queue_);
}

void RewardedAds::LoadAd(const AdRequest& request, const std::string& unitId) {
    if (unitId.empty()) Log::Warning("ads: loading with an empty ad unit id");
    provider_->Load(request, unitId, queue_);
}

bool RewardedAds::IsLoaded() const { return provider_->IsLoaded(); }

void RewardedAds::Show() { provider_->Show(queue_); }

void RewardedAds::UnsubscribeAll(const Component* owner) {
    loaded_.UnsubscribeAll(owner);
    failedToLoad_.UnsubscribeAll(owner);
    rewarded_.UnsubscribeAll(owner);
    closed_.UnsubscribeAll(owner);
}

void RewardedAds::Deliver() {
    // Ticked before the drain, so what the provider posts now is delivered in this same frame.
    provider_->Tick(engine_.unscaledDeltaTime(), queue_);
    // Handlers may load or show again; what they cause is delivered in a later frame.
    queue_.Drain(delivering_);
    for (const AdEventArgs& e : delivering_) {
        switch (e.type) {
            case AdEventType::Initialized: {
                std::vector<std::function<void()>> callbacks;
                // Emptied before the calls: a callback that calls Initialize again appends to
                // initCallbacks_, not to the list being walked.
                callbacks.swap(initCallbacks_);
                for (auto& f : callbacks) f();
                break;
            }
            case AdEventType::Loaded:
                loaded_.Raise(e);
                break;
            case AdEventType::FailedToLoad:
                Log::Warning("ads: the ad failed to load: " + e.message);
                failedToLoad_.Raise(e);
                break;
            case AdEventType::Rewarded:
                rewarded_.Raise(e);
                break;
            case AdEventType::Closed:
                closed_.Raise(e);
                break;
        }
    }
}

}  // namespace vrpg
