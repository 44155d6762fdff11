/*
 * Tracks playback as numbers: seconds elapsed for the source's own clip and seconds left for each
 * one-shot. Starting either one puts the source on the audio system's ticking list, and the system
 * then calls Advance each frame until it returns false. Calls that take effect are recorded in the
 * system's log with the volume that would be heard.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

AudioSource::~AudioSource() {
    // The ticking list holds raw pointers, so the source must leave it before its memory goes.
    if (auto* system = gameObject().engine().FindService<AudioSystem>()) system->StopTicking(*this);
}

bool AudioSource::CanPlay(const char* call) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource.") + call + ": the source on " + gameObject().name() +
                 " is switched off and cannot play");
    return false;
}

float AudioSource::Heard(float scale) const {
    // Only the source's volume is capped at 1. With volume 1.5 and scale 2 the result is 2.
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::max(0.0f, scale);
}

void AudioSource::Record(AudioAction action, const AudioClip* c, float scale) const {
    gameObject().engine().Service<AudioSystem>().Record(*this, action, c ? c->name : std::string(),
                                                        Heard(scale));
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip) {
        Log::Warning("AudioSource.Play: the source on " + gameObject().name() + " has no clip");
        return;
    }
    playing_ = true;
    // The pause flag is shared, so this also lets paused one-shots run on.
    paused_ = false;
    elapsed_ = 0;
    Record(AudioAction::Play, clip.get(), 1);
    gameObject().engine().Service<AudioSystem>().StartTicking(*this);
}

void AudioSource::Stop() {
    // Taken before the state is cleared, so that a source stopped while being switched off still
    // logs it.
    bool was = playing_ || !voices_.empty();
    playing_ = false;
    paused_ = false;
    elapsed_ = 0;
    voices_.clear();
    // Callers stop before they switch clips; the log shows each of those stops.
    if (was || isActiveAndEnabled()) Record(AudioAction::Stop, clip.get(), 1);
}

void AudioSource::Pause() {
    if (paused_ || (!playing_ && voices_.empty())) return;
    paused_ = true;
    Record(AudioAction::Pause, clip.get(), 1);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Record(AudioAction::UnPause, clip.get(), 1);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!oneShot) {
        Log::Warning("AudioSource.PlayOneShot: no clip given on " + gameObject().name());
        return;
    }
    // On a paused source the new voice waits with the rest until UnPause or Play.
    voices_.push_back({oneShot, oneShot->length});
    Record(AudioAction::PlayOneShot, oneShot.get(), volumeScale);
    gameObject().engine().Service<AudioSystem>().StartTicking(*this);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !voices_.empty()); }

float AudioSource::time() const {
    if (!clip || clip->length <= 0) return 0;
    // A looping clip's elapsed time is never wrapped in storage, only here: 7.5 seconds into a 3
    // second loop reads 1.5.
    return loop ? std::fmod(elapsed_, clip->length) : std::min(elapsed_, clip->length);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // A switched-off source falls silent, as on the device.
    if (playing_ || !voices_.empty()) Stop();
    if (auto* system = gameObject().engine().FindService<AudioSystem>()) system->StopTicking(*this);
}

bool AudioSource::Advance(float dt) {
    // Returning true keeps a paused source on the ticking list, ready to go on without being added
    // again.
    if (paused_) return true;
    // Clip time, not game time: at pitch 2 a 3 second clip ends after 1.5 seconds. A negative
    // pitch runs forward at the same rate, and at pitch 0 nothing advances.
    const float step = dt * std::fabs(pitch);
    if (playing_) {
        elapsed_ += step;
        // A looping clip never ends here; it plays until Stop.
        if (!loop && (!clip || elapsed_ >= clip->length)) playing_ = false;
    }
    for (Voice& v : voices_) v.left -= step;
    std::erase_if(voices_, [](const Voice& v) { return v.left <= 0; });
    return playing_ || !voices_.empty();
}

}  // namespace vrpg
