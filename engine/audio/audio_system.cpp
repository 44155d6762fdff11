#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace vrpg {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
    // First thing in a frame: a clip played during frame N has run one frame's time at the
    // start of frame N + 1, so it ends once its whole length of game time has passed.
    engine_.AddPhaseHook(FramePhase::Deliver, [this] { Advance(); });
}

std::vector<AudioLogEntry> AudioSystem::Find(AudioAction action, std::string_view clip) const {
    std::vector<AudioLogEntry> out;
    for (const AudioLogEntry& e : log_)
        if (e.action == action && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
}

void AudioSystem::Record(const AudioSource& source, AudioAction action, std::string_view clip, float volume) {
    if (log_.size() >= kLogCapacity) log_.pop_front();
    log_.push_back({engine_.frameCount(), engine_.time(), action, source.gameObject().name(),
                    std::string(clip), volume, source.loop});
}

void AudioSystem::StartTicking(AudioSource& source) {
    if (source.ticking_) return;
    source.ticking_ = true;
    ticking_.push_back(&source);
}

void AudioSystem::StopTicking(AudioSource& source) {
    if (!source.ticking_) return;
    source.ticking_ = false;
    std::erase(ticking_, &source);
}

void AudioSystem::Advance() {
    const float dt = engine_.deltaTime();
    for (size_t i = 0; i < ticking_.size();) {
        AudioSource* s = ticking_[i];
        if (s->Advance(dt)) {
            ++i;
        } else {
            s->ticking_ = false;
            ticking_.erase(ticking_.begin() + static_cast<long>(i));
        }
    }
}

}  // namespace vrpg
