#pragma once
// Playback state of one clip inside a legacy Animation component.
#include <string>

#include "engine/animation/animation_clip.h"

namespace vrpg {

class AnimationState {
  public:
    AnimationState(ClipRef clip, std::string name);

    const std::string& name() const { return name_; }
    const ClipRef& clip() const { return clip_; }

    // Playback speed; the clip's length stays the same whatever the speed.
    float speed = 1;
    // Clips on a higher layer play over lower ones; Play and CrossFade stop or fade only
    // the clips of their own layer.
    int layer = 0;
    AnimationWrapMode wrapMode;

    bool enabled() const { return enabled_; }
    float weight() const { return weight_; }
    float length() const { return clip_ ? clip_->length : 0.0f; }
    float time() const { return cursor_.time(); }
    // Jumps without firing the events in between.
    void SetTime(float t);
    float normalizedTime() const;
    void SetNormalizedTime(float t);
    // A copy made by PlayQueued or CrossFadeQueued, removed when it stops.
    bool queued() const { return clone_; }
    // Queued behind the other clips of its layer and not started yet.
    bool waiting() const { return waiting_; }

  private:
    friend class Animation;
    ClipRef clip_;
    std::string name_;
    ClipCursor cursor_;
    bool enabled_ = false;
    float weight_ = 0;
    float fadeTarget_ = 1;
    float fadeRate_ = 0;   // weight per second; 0 when not fading
    unsigned serial_ = 0;  // changes whenever playback is restarted, moved or stopped
    bool clone_ = false;
    bool waiting_ = false;
    float queuedFade_ = 0;
    bool dead_ = false;
};

}  // namespace vrpg
