/*
 * Sets up a clip's playback state and moves its time, in seconds or as a fraction of the length;
 * without a clip both read as 0 length.
 */
#include "engine/animation/animation_state.h"

namespace vrpg {

// wrapMode is declared before clip_, so it reads the clip before the move empties the parameter.
AnimationState::AnimationState(ClipRef clip, std::string name)
    : wrapMode(clip ? clip->wrapMode : AnimationWrapMode::Once),
      clip_(std::move(clip)),
      name_(std::move(name)) {}

void AnimationState::SetTime(float t) {
    cursor_.SetTime(t);
    ++serial_;
}

float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0 ? time() / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) { SetTime(t * length()); }

}  // namespace vrpg
