/*
 * Plays named clips on layers: each added clip gets a state, and a frame step advances the enabled
 * states, fades their weights and sends the events they crossed. Play and CrossFade run
 * StopOthers, then StartState. A queued clip is a clone state that waits for its layer to fall
 * quiet and is discarded once it stops. Discarding takes two steps, because event handlers can
 * call back in while AdvanceAnimation walks states_: MarkDead flags a state, and RemoveDead erases
 * it when no walk is under way.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

Animation::~Animation() {
    if (auto* system = gameObject().engine().FindService<AnimationSystem>()) system->Remove(*this);
}

// ---------------------------------------------------------------- clips

void Animation::AddClip(ClipRef c) {
    if (!c) {
        Log::Warning("Animation: AddClip was given no clip");
        return;
    }
    // Copied before the call: argument evaluation order is unspecified, so reading c->name beside
    // std::move(c) could go through an emptied pointer.
    std::string name = c->name;
    AddClip(std::move(c), std::move(name));
}

void Animation::AddClip(ClipRef c, std::string name) {
    if (!c) {
        Log::Warning("Animation: AddClip was given no clip");
        return;
    }
    // A second clip under a name replaces the first, as a content edit would.
    if (AnimationState* old = State(name)) {
        // Only the original is replaced. Queued copies hold their own reference to the old clip
        // and play on.
        StopState(*old);
        MarkDead(*old);
        RemoveDead();
    }
    states_.push_back(std::make_unique<AnimationState>(std::move(c), std::move(name)));
}

void Animation::AddClips(const std::vector<ClipRef>& clips) {
    for (const ClipRef& c : clips) AddClip(c);
}

void Animation::RemoveClip(std::string_view name) {
    // Walks the whole list instead of using State, so queued copies under the name go too. Erasing
    // waits until after the loop, which it would upset.
    for (auto& s : states_)
        if (s->name_ == name && !s->dead_) {
            StopState(*s);
            MarkDead(*s);
        }
    RemoveDead();
}

ClipRef Animation::GetClip(std::string_view name) const {
    AnimationState* s = State(name);
    return s ? s->clip_ : nullptr;
}

int Animation::GetClipCount() const {
    int n = 0;
    for (auto& s : states_) n += !s->clone_ && !s->dead_;
    return n;
}

AnimationState* Animation::State(std::string_view name) const {
    for (auto& s : states_)
        if (!s->clone_ && !s->dead_ && s->name_ == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Require(std::string_view name, const char* call) const {
    AnimationState* s = State(name);
    if (!s)
        Log::Warning(std::string("Animation.") + call + ": " + gameObject().name() + " has no clip named \"" +
                     std::string(name) + "\"");
    return s;
}

// ---------------------------------------------------------------- playback

void Animation::StopState(AnimationState& s) {
    s.enabled_ = false;
    s.waiting_ = false;
    s.weight_ = 0;
    s.fadeRate_ = 0;
    s.cursor_.Restart(0);
    // Tells AdvanceAnimation that events it gathered from the earlier playback are stale.
    ++s.serial_;
    // A queued copy serves one playback, so stopping it also discards it.
    if (s.clone_) MarkDead(s);
}

void Animation::MarkDead(AnimationState& s) {
    s.dead_ = true;
    hasDead_ = true;
    WakeAnimation();  // the next step clears it out
}

void Animation::StopOthers(const AnimationState& keep, int layer, PlayMode mode, float fadeLength) {
    for (auto& o : states_) {
        if (o.get() == &keep || o->dead_) continue;
        if (mode == PlayMode::StopSameLayer && o->layer != layer) continue;
        // A state that is not enabled has nothing to fade, so a waiting copy loses its turn at
        // once even in a cross-fade.
        if (!o->enabled_ || fadeLength <= 0) {
            if (o->enabled_ || o->waiting_) StopState(*o);
            continue;
        }
        o->fadeTarget_ = 0;
        // The rate covers a full 0 to 1 change in fadeLength. From weight 0.5 with a fadeLength of
        // 0.3, the fade-out takes 0.15 seconds.
        o->fadeRate_ = 1.0f / fadeLength;
    }
}

void Animation::StartState(AnimationState& s, float fadeLength) {
    // A state already enabled keeps its time and weight, so one that is fading out turns back from
    // where it is: at weight 0.4 with a fadeLength of 0.3 it reaches 1 in 0.18 seconds.
    if (!s.enabled_) {
        s.enabled_ = true;
        s.cursor_.Restart(0);
        ++s.serial_;
        s.weight_ = fadeLength > 0 ? 0.0f : 1.0f;
    }
    s.waiting_ = false;
    s.fadeTarget_ = 1;
    WakeAnimation();
    if (fadeLength > 0 && s.weight_ < 1) {
        s.fadeRate_ = 1.0f / fadeLength;
    } else {
        s.weight_ = 1;
        // Also cancels a fade-out that was set but has not been stepped yet.
        s.fadeRate_ = 0;
    }
}

bool Animation::Play(PlayMode mode) {
    if (!clip) return false;
    if (!State(clip->name)) AddClip(clip);
    return Play(clip->name, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = Require(name, "Play");
    if (!s) return false;
    // `s` stays valid through this: StopOthers skips it, and states are only flagged until
    // RemoveDead.
    StopOthers(*s, s->layer, mode, 0);
    StartState(*s, 0);
    RemoveDead();
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* s = Require(name, "CrossFade");
    if (!s) return;
    StopOthers(*s, s->layer, mode, fadeLength);
    StartState(*s, fadeLength);
    RemoveDead();
}

// A separate state lets a clip be queued behind itself. Speed, layer and wrap mode are taken as
// they are now; later changes to the original do not reach the copy.
AnimationState& Animation::MakeQueuedCopy(const AnimationState& from) {
    auto copy = std::make_unique<AnimationState>(from.clip_, from.name_);
    copy->speed = from.speed;
    copy->layer = from.layer;
    copy->wrapMode = from.wrapMode;
    copy->clone_ = true;
    states_.push_back(std::move(copy));
    return *states_.back();
}

bool Animation::LayerBusy(int layer, const AnimationState* except) const {
    // Waiting copies count as busy, so a new copy lines up behind those already queued.
    for (auto& o : states_)
        if (o.get() != except && !o->dead_ && o->layer == layer && (o->enabled_ || o->waiting_)) return true;
    return false;
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    return CrossFadeQueued(name, 0, queue, mode);
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           PlayMode mode) {
    AnimationState* s = Require(name, "PlayQueued");
    if (!s) return nullptr;
    AnimationState& copy = MakeQueuedCopy(*s);
    copy.queuedFade_ = fadeLength;
    if (queue == QueueMode::PlayNow || !LayerBusy(copy.layer, &copy)) {
        StopOthers(copy, copy.layer, mode, fadeLength);
        StartState(copy, fadeLength);
    } else {
        copy.waiting_ = true;  // starts once every other clip of its layer has stopped
        WakeAnimation();
    }
    RemoveDead();
    // Good only until the copy stops, after which RemoveDead frees it.
    return &copy;
}

void Animation::Stop() {
    for (auto& s : states_)
        if (!s->dead_) StopState(*s);
    RemoveDead();
}

void Animation::Stop(std::string_view name) {
    for (auto& s : states_)
        if (!s->dead_ && s->name_ == name) StopState(*s);
    // The stop may have emptied a layer, so its next queued copy starts now. Stop without a name
    // stops the waiting copies as well and needs no such call.
    StartWaiting();
    RemoveDead();
}

void Animation::Rewind() {
    for (auto& s : states_)
        if (!s->dead_) {
            s->cursor_.Restart(0);
            // Events gathered before the rewind are dropped, as in StopState.
            ++s->serial_;
        }
}

void Animation::Rewind(std::string_view name) {
    for (auto& s : states_)
        if (!s->dead_ && s->name_ == name) {
            s->cursor_.Restart(0);
            ++s->serial_;
        }
}

bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (!s->dead_ && s->name_ == name && (s->enabled_ || s->waiting_)) return true;
    return false;
}

bool Animation::isPlaying() const {
    for (auto& s : states_)
        if (!s->dead_ && (s->enabled_ || s->waiting_)) return true;
    return false;
}

void Animation::StartWaiting() {
    // The first waiting copy of a layer starts once nothing else plays there.
    for (auto& s : states_) {
        if (s->dead_ || !s->waiting_) continue;
        bool busy = false;
        // Only enabled states block here; if waiting ones did, two copies queued on a layer would
        // hold each other up forever. With A and B waiting, A starts and is then enabled, so B
        // stays waiting in this same pass.
        for (auto& o : states_)
            if (o.get() != s.get() && !o->dead_ && o->layer == s->layer && o->enabled_) busy = true;
        if (busy) continue;
        StartState(*s, s->queuedFade_);
    }
}

void Animation::RemoveDead() {
    // Erasing during a step would free the state it is working on and shift the indexes.
    // AdvanceAnimation calls this again when its walk is over.
    if (!hasDead_ || advancing_) return;
    std::erase_if(states_, [](const auto& s) { return s->dead_; });
    hasDead_ = false;
}

// ---------------------------------------------------------------- frame step

void Animation::OnEnable() {
    gameObject().engine().Service<AnimationSystem>().Add(*this, *this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    if (auto* system = gameObject().engine().FindService<AnimationSystem>()) system->Remove(*this);
    // A switched-off object starts its clips afresh when it comes back.
    Stop();
}

void Animation::AdvanceAnimation(float dt) {
    if (!isActiveAndEnabled()) return;
    advancing_ = true;
    // Counted once, so a state added by an event handler first advances in a later step. Walking
    // by index survives the growth of states_, and the states themselves do not move.
    const size_t n = states_.size();
    for (size_t i = 0; i < n && i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        if (s.dead_ || !s.enabled_) continue;
        // Holds pointers into the clip's events. They last through the sending because the state
        // keeps its clip and is not erased while advancing_ is set.
        CrossedEvents crossed;
        const bool loop = s.wrapMode == AnimationWrapMode::Loop;
        auto result =
            s.cursor_.Advance(s.clip_.get(), dt * s.speed, loop, true, [&crossed](const AnimationEvent& e) {
                crossed.Add(e);
                return true;
            });
        // A ClampForever clip also reaches its end but stays enabled there, so it keeps its layer
        // busy until something stops it.
        bool stop = result.reachedEnd && s.wrapMode == AnimationWrapMode::Once;
        // Fades run on dt without the state's speed, so a slowed clip fades no slower. min and max
        // land exactly on the target, which the equality test below relies on.
        if (s.fadeRate_ > 0) {
            if (s.weight_ < s.fadeTarget_) {
                s.weight_ = std::min(s.fadeTarget_, s.weight_ + s.fadeRate_ * dt);
            } else {
                s.weight_ = std::max(s.fadeTarget_, s.weight_ - s.fadeRate_ * dt);
            }
            if (s.weight_ == s.fadeTarget_) s.fadeRate_ = 0;
            if (s.fadeTarget_ <= 0 && s.weight_ <= 0) stop = true;  // faded out
        }
        // Stop first, so a handler of the end event may play the clip again.
        if (stop) StopState(s);
        // Read after the stop above, whose own increment must not hold back the end event. Any
        // change from here on means a handler stopped, restarted or rewound the state, and the
        // remaining events are skipped.
        const unsigned serial = s.serial_;
        for (const AnimationEvent* e : crossed.all()) {
            if (s.serial_ != serial || !isActiveAndEnabled()) break;
            SendEvent(*e, s);
        }
        // A handler switched the component off, so the remaining states are not advanced.
        if (!isActiveAndEnabled()) break;
    }
    advancing_ = false;
    // Runs after the walk, so a copy whose predecessor ended in this step starts now and first
    // advances in the next.
    StartWaiting();
    RemoveDead();
    // Nothing playing, waiting or left to clear: the steps to come would do nothing until a
    // call that starts or queues a clip wakes this component.
    if (!hasDead_ && !isPlaying()) SleepAnimation();
}

void Animation::SendEvent(const AnimationEvent& e, const AnimationState& s) {
    if (gameObject().SendMessage(e.method, e.argument) == 0)
        Log::Warning("animation event " + e.method + " of clip " + s.name_ + " on " + gameObject().name() +
                     " has no receiver");
}

}  // namespace vrpg
