/*
 * Builds clips in the form ClipCursor relies on: a length that is not negative, and events in time
 * order, because its scans stop at the first event beyond the range.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace vrpg {

ClipRef MakeClip(std::string name, float length, AnimationWrapMode wrapMode,
                 std::vector<AnimationEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = std::max(0.0f, length);
    clip->wrapMode = wrapMode;
    clip->events = std::move(events);
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

void ClipCursor::Restart(float time) {
    time_ = time;
    fresh_ = true;
}

}  // namespace vrpg
