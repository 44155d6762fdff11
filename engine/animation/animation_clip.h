#pragma once
// Clip assets: a named stretch of time with a wrap mode and events that call methods by name.
// Clips are shared, immutable data; a component keeps its own playback state per clip.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/method_table.h"

namespace vrpg {

enum class AnimationWrapMode {
    Once,          // stops at the end and rewinds
    Loop,          // starts again from 0
    ClampForever,  // stays on the last frame, still playing
    Clamp = Once,
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArg argument;  // none, int, float or string
};

// The event at `time` calling `method`, with an argument where the method takes one.
inline AnimationEvent ClipEvent(float time, std::string method, MethodArg argument = {}) {
    return {time, std::move(method), std::move(argument)};
}

struct AnimationClip {
    std::string name;
    float length = 0;
    AnimationWrapMode wrapMode = AnimationWrapMode::Once;
    std::vector<AnimationEvent> events;  // kept sorted by time
};
using ClipRef = std::shared_ptr<const AnimationClip>;

// Builds a clip; events are sorted by time (equal times keep their given order).
ClipRef MakeClip(std::string name, float length, AnimationWrapMode wrapMode = AnimationWrapMode::Once,
                 std::vector<AnimationEvent> events = {});

// The events one step of a clip crossed, gathered before any is sent, since a handler may
// restart or stop the clip. A step crosses a few at most: those stay on the stack.
class CrossedEvents {
  public:
    void Add(const AnimationEvent& e) {
        if (more_.empty() && count_ < kInline) {
            inline_[count_++] = &e;
            return;
        }
        if (more_.empty()) more_.assign(inline_.begin(), inline_.end());
        more_.push_back(&e);
    }
    bool empty() const { return count_ == 0; }
    std::span<const AnimationEvent* const> all() const {
        if (more_.empty()) return {inline_.data(), count_};
        return more_;
    }

  private:
    static constexpr size_t kInline = 8;
    // Left unset: a step of every animation makes one, and only the first count_ are read.
    std::array<const AnimationEvent*, kInline> inline_;
    size_t count_ = 0;
    std::vector<const AnimationEvent*> more_;
};

// Playback position of one clip, shared by the legacy component and the animator: it moves
// the clip time on and reports each event whose time the move crossed, ends included.
class ClipCursor {
  public:
    // Puts the cursor at the start; the next advance also fires events at time 0.
    void Restart(float time = 0);
    float time() const { return time_; }
    void SetTime(float t) {
        time_ = t;
        fresh_ = false;
    }

    struct Result {
        bool reachedEnd = false;  // a non-looping clip ran out (forward) or back to 0 (reverse)
    };
    // `loop` wraps the time; otherwise a clip keeps going past its end when `clampAtEnd` is
    // false (animator states report normalized times above 1) or stops at it when true.
    // Crossed events go to `fire` in playback order; it returns false to stop firing.
    template <class Fire>
    Result Advance(const AnimationClip* clip, float delta, bool loop, bool clampAtEnd, Fire&& fire);

  private:
    static constexpr int kMaxCyclesPerStep = 64;
    float time_ = 0;
    bool fresh_ = true;
};

template <class Fire>
ClipCursor::Result ClipCursor::Advance(const AnimationClip* clip, float delta, bool loop, bool clampAtEnd,
                                       Fire&& fire) {
    Result result;
    const float length = clip ? clip->length : 0.0f;
    const std::vector<AnimationEvent>* events = clip && !clip->events.empty() ? &clip->events : nullptr;
    bool includeFrom = fresh_;
    fresh_ = false;
    float from = time_;
    float to = time_ + delta;
    bool keepFiring = true;
    auto fireRange = [&](float lo, float hi, bool loInclusive) {
        // Forward over (lo, hi], or [lo, hi] for the first step after a restart.
        if (!events || !keepFiring) return;
        for (const AnimationEvent& e : *events) {
            if (e.time > hi) break;
            if (e.time < lo || (e.time == lo && !loInclusive)) continue;
            if (!fire(e)) {
                keepFiring = false;
                return;
            }
        }
    };
    auto fireRangeBack = [&](float hi, float lo, bool hiInclusive) {
        // Backward over [lo, hi), or [lo, hi] first.
        if (!events || !keepFiring) return;
        for (auto it = events->rbegin(); it != events->rend(); ++it) {
            if (it->time < lo) break;
            if (it->time > hi || (it->time == hi && !hiInclusive)) continue;
            if (!fire(*it)) {
                keepFiring = false;
                return;
            }
        }
    };

    if (delta >= 0) {
        if (loop && length > 0) {
            int cycles = 0;
            bool inclusive = includeFrom;
            while (to >= length && cycles < kMaxCyclesPerStep) {
                fireRange(from, length, inclusive);
                from = 0;
                to -= length;
                inclusive = true;
                ++cycles;
            }
            if (to >= length) to = std::fmod(to, length);
            fireRange(from, to, inclusive);
            time_ = to;
        } else if (loop) {
            time_ = 0;  // a looping clip of no length stands still
        } else {
            float hi = std::min(to, length);
            if (from <= length) fireRange(from, hi, includeFrom);
            if (to >= length) {
                result.reachedEnd = true;
                time_ = clampAtEnd ? length : to;
            } else {
                time_ = to;
            }
        }
    } else {
        if (loop && length > 0) {
            int cycles = 0;
            bool inclusive = includeFrom;
            while (to < 0 && cycles < kMaxCyclesPerStep) {
                fireRangeBack(from, 0, inclusive);
                from = length;
                to += length;
                inclusive = true;
                ++cycles;
            }
            if (to < 0) to = std::fmod(to, length) + length;
            fireRangeBack(from, to, inclusive);
            time_ = to;
        } else if (loop) {
            time_ = 0;
        } else {
            float start = std::min(from, length);
            fireRangeBack(start, std::max(to, 0.0f), includeFrom || from > length);
            if (to <= 0) {
                result.reachedEnd = true;
                time_ = 0;
            } else {
                time_ = to;
            }
        }
    }
    return result;
}

}  // namespace vrpg
