#pragma once
// A sound emitter on an object: one clip of its own (looping or not) plus any number of
// one-shots layered over it. Playback runs on game time; every call is logged.
//
//   auto& sfx = manager->AddComponent<AudioSource>();
//   sfx.PlayOneShot(clips[9]);        // mixes with whatever plays
//   sfx.Stop();                       // cuts the clip and every one-shot
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace vrpg {

class AudioSource : public Component {
    VRPG_COMPONENT(AudioSource)
    AudioSource() = default;
    ~AudioSource() override;

    AudioClipRef clip;
    bool loop = false;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate; a clip of length L lasts L / pitch
    bool mute = false;
    bool playOnAwake = true;  // plays `clip` whenever the source is enabled

    // Starts `clip` from the beginning, also when it was already playing.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

    // The clip or a one-shot is playing (not paused).
    bool isPlaying() const;
    bool clipPlaying() const { return playing_ && !paused_; }
    int oneShotsPlaying() const { return static_cast<int>(voices_.size()); }
    // Seconds into the clip.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

    // Called by the audio system; returns whether anything still plays or is paused.
    bool Advance(float deltaTime);

  private:
    struct Voice {
        AudioClipRef clip;
        float left;  // seconds of clip time
    };
    bool CanPlay(const char* call) const;
    float Heard(float scale) const;
    void Record(AudioAction action, const AudioClip* c, float scale) const;

    bool playing_ = false;
    bool paused_ = false;
    bool ticking_ = false;
    float elapsed_ = 0;  // clip seconds since Play
    std::vector<Voice> voices_;
    friend class AudioSystem;
};

}  // namespace vrpg
