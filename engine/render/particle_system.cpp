/*
 * Derives the playing state from the engine's clock instead of updating it each frame: PlaySelf
 * stores a start time and the queries compare elapsed time with the durations. playing_ stays true
 * after a non-looping system runs out, so ask isPlaying for the real state.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/engine.h"

namespace vrpg {

float ParticleSystem::Elapsed() const { return gameObject().engine().time() - startedAt_; }

void ParticleSystem::PlaySelf() {
    if (isPlaying() || !gameObject().activeInHierarchy()) return;
    playing_ = true;
    startedAt_ = gameObject().engine().time();
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    // With duration 5 and startLifetime 5, emission ends at 5 seconds but playing lasts until 10.
    return loop || Elapsed() < duration + startLifetime;
}

bool ParticleSystem::isEmitting() const {
    return isPlaying() && emission.enabled && (loop || Elapsed() < duration);
}

float ParticleSystem::time() const {
    if (!playing_) return 0;
    float t = Elapsed();
    // A 5 second loop reads 2 after 12 seconds; a zero duration would make fmod return NaN.
    if (loop && duration > 0) return std::fmod(t, duration);
    return t < duration ? t : duration;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { playing_ = false; }

}  // namespace vrpg
