#pragma once
// Runs the clocks of every playing audio source (game time, at the start of each frame) and
// keeps the play log that tests and the terminal front end read.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vrpg {

class Engine;
class AudioSource;

enum class AudioAction { Play, PlayOneShot, Stop, Pause, UnPause };

struct AudioLogEntry {
    int64_t frame = 0;
    float time = 0;  // game time of the call
    AudioAction action = AudioAction::Play;
    std::string source;  // name of the object holding the source
    std::string clip;    // "" when the source had none
    float volume = 0;    // as heard: 0 when muted
    bool loop = false;
};

class AudioSystem {
  public:
    static constexpr size_t kLogCapacity = 10000;  // oldest entries go first

    explicit AudioSystem(Engine& engine);
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    const std::deque<AudioLogEntry>& log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // Entries of one action, optionally of one clip only.
    std::vector<AudioLogEntry> Find(AudioAction action, std::string_view clip = {}) const;

    // Used by AudioSource.
    void Record(const AudioSource& source, AudioAction action, std::string_view clip, float volume);
    void StartTicking(AudioSource& source);
    void StopTicking(AudioSource& source);

  private:
    void Advance();

    Engine& engine_;
    std::deque<AudioLogEntry> log_;
    std::vector<AudioSource*> ticking_;
};

}  // namespace vrpg
