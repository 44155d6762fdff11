#pragma once
// Legacy animation: clips played by name on layers, with cross-fades, queues and events.
//
//   auto& ani = enemy->AddComponent<Animation>();
//   ani.AddClips(library.Set("goblin"));
//   ani["Attack01"]->layer = 2;
//   ani.CrossFade("Idle");            // an Attack01 on layer 2 plays on
//   if (ani.IsPlaying("Attack01")) ...
//
// Rules: Play on a playing clip does not rewind it; a non-looping clip that runs out stops
// and rewinds; events fire each time playback crosses their time (clip ends included) and
// reach every component of this object through SendMessage.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_state.h"
#include "engine/animation/animation_system.h"
#include "engine/core/component.h"

namespace vrpg {

enum class PlayMode { StopSameLayer, StopAll };
enum class QueueMode { CompleteOthers, PlayNow };

class Animation : public Component, public AnimationSystem::Client {
    VRPG_COMPONENT(Animation)
    Animation() = default;
    ~Animation() override;

    // The default clip, played when the component is enabled if playAutomatically is set.
    ClipRef clip;
    bool playAutomatically = true;

    void AddClip(ClipRef clip);
    void AddClip(ClipRef clip, std::string name);
    void AddClips(const std::vector<ClipRef>& clips);
    void RemoveClip(std::string_view name);
    ClipRef GetClip(std::string_view name) const;
    int GetClipCount() const;

    // The state of a clip by name (not its queued copies); null when there is none.
    AnimationState* operator[](std::string_view name) const { return State(name); }
    AnimationState* State(std::string_view name) const;
    // Every state in the order it was made: clips as added, queued copies as queued.
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);

    // True while the clip or a queued copy of it plays or waits its turn.
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float deltaTime) override;

  private:
    AnimationState* Require(std::string_view name, const char* call) const;
    void StopState(AnimationState& s);
    void MarkDead(AnimationState& s);
    void StopOthers(const AnimationState& keep, int layer, PlayMode mode, float fadeLength);
    void StartState(AnimationState& s, float fadeLength);
    AnimationState& MakeQueuedCopy(const AnimationState& from);
    bool LayerBusy(int layer, const AnimationState* except) const;
    void StartWaiting();
    void RemoveDead();
    void SendEvent(const AnimationEvent& e, const AnimationState& s);

    std::vector<std::unique_ptr<AnimationState>> states_;
    bool advancing_ = false;
    bool hasDead_ = false;
};

}  // namespace vrpg
