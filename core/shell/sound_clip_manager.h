#pragma once
// The scene's sound player, on the object named "SoundManager": effects, event sounds and
// music by index, and one timed effect loop at a time. A bank without clips makes every call
// on it do nothing, so a scene without sounds runs silently.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class SoundClipManager : public Component {
    VRPG_COMPONENT(SoundClipManager)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kSFXPlayer, &SoundClipManager::SFXPlayer);
        t.Add(method::kEVENTPlayer, &SoundClipManager::EVENTPlayer);
        t.Add(method::kBGMPlayer, &SoundClipManager::BGMPlayer);
    }

    std::vector<AudioClipRef> soundClips;  // effects
    std::vector<AudioClipRef> eventClips;
    std::vector<AudioClipRef> stageBGM;  // music
    Ref<AudioSource> bgmSource;
    Ref<AudioSource> sfxSource;  // effects, events and effect loops
    bool isCheck = false;        // a timed effect loop is playing

    void Start() override;

    void SFXPlayer(int index);
    void EVENTPlayer(int index);
    // Stops the music, then loops music `index` from its start (also the same track again).
    void BGMPlayer(int index);
    // Loops effect `index` for `seconds`, unless a timed loop runs already (then dropped).
    void SFXPlayerLoof(int index, float seconds);
    // Holds effect `index` looping on the effect source, or stops it.
    void FishReelSound(bool on, int index);

  private:
    Routine SfxSoundLoof(float seconds);
};

// Stops the source (its one-shots too), then loops `clip` on it from the start.
void LoopClip(AudioSource& source, const AudioClipRef& clip);
// The scene's sound player (on the object named "SoundManager"); null when the scene has none.
SoundClipManager* SceneSoundPlayer();
// A clip of a bank by index; null (with a log line) for an index the bank does not hold.
AudioClipRef BankClip(const std::vector<AudioClipRef>& bank, int index, const char* bankName);

}  // namespace vrpg
