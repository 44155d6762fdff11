#pragma once
// A particle effect as data: whether it plays and emits. With `playOnAwake` it starts each
// time its object comes on; deactivating the object stops it. A non-looping system plays
// for `duration` plus the life of its last particles, then stops by itself.
#include "engine/core/component.h"

namespace vrpg {

class ParticleSystem : public Component {
    VRPG_COMPONENT(ParticleSystem)
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;
    } emission;

    // Starts unless already playing (a playing system is not restarted); with children,
    // every particle system below it too. Needs an active object.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const;
    bool isStopped() const { return !isPlaying(); }
    // Playing, with emission on, and within its duration (or looping).
    bool isEmitting() const;
    // Seconds into the current cycle.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlaySelf();
    float Elapsed() const;

    bool playing_ = false;
    float startedAt_ = 0;
};

}  // namespace vrpg
