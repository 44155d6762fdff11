/*
 * Plays sounds by bank index through two audio sources, one for music and one shared by effects,
 * events and effect loops. A call returns early when its bank is empty or its source is missing,
 * then takes the clip through BankClip, so a bad index costs a log line and no sound. Because the
 * effect source is shared, starting or ending a timed loop on it also cuts the one-shots still
 * sounding there.
 */
#include "core/shell/sound_clip_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

SoundClipManager* SceneSoundPlayer() {
    GameObject* o = Find("SoundManager");
    return o ? o->GetComponent<SoundClipManager>() : nullptr;
}

AudioClipRef BankClip(const std::vector<AudioClipRef>& bank, int index, const char* bankName) {
    // A slot in range that holds no clip counts as a bad index too: with 3 entries, -1, 3 and an
    // empty slot 1 all log and give null.
    if (index >= 0 && static_cast<size_t>(index) < bank.size() && bank[static_cast<size_t>(index)])
        return bank[static_cast<size_t>(index)];
    Log::Warning(std::string("no clip ") + std::to_string(index) + " in the " + bankName + " bank");
    return nullptr;
}

void LoopClip(AudioSource& source, const AudioClipRef& clip) {
    source.Stop();
    source.clip = clip;
    source.loop = true;
    source.Play();
}

void SoundClipManager::Start() {
    isCheck = false;
    BGMPlayer(0);
}

void SoundClipManager::SFXPlayer(int index) {
    if (soundClips.empty() || !sfxSource) return;
    if (AudioClipRef clip = BankClip(soundClips, index, "effect")) sfxSource->PlayOneShot(clip);
}

void SoundClipManager::EVENTPlayer(int index) {
    if (eventClips.empty() || !sfxSource) return;
    if (AudioClipRef clip = BankClip(eventClips, index, "event")) sfxSource->PlayOneShot(clip);
}

void SoundClipManager::BGMPlayer(int index) {
    if (stageBGM.empty() || !bgmSource) return;
    AudioClipRef clip = BankClip(stageBGM, index, "music");
    if (clip) LoopClip(*bgmSource, clip);
}

void SoundClipManager::SFXPlayerLoof(int index, float seconds) {
    if (soundClips.empty() || isCheck || !sfxSource) return;
    AudioClipRef clip = BankClip(soundClips, index, "effect");
    if (!clip) return;
    // Set only once a clip is found: SfxSoundLoof is what clears the flag, so setting it before
    // the return above would block every later timed loop.
    isCheck = true;
    LoopClip(*sfxSource, clip);
    StartRoutine(SfxSoundLoof(seconds));
}

Routine SoundClipManager::SfxSoundLoof(float seconds) {
    co_await Seconds(seconds);
    // The source is looked up again because it may have gone during the wait; the flag below is
    // cleared either way.
    if (AudioSource* sfx = sfxSource.get()) {
        sfx->loop = false;
        sfx->Stop();
    }
    isCheck = false;
}

void SoundClipManager::FishReelSound(bool on, int index) {
    if (soundClips.empty() || !sfxSource) return;
    // Stopping goes through this lookup as well, so `index` must name a held clip even when `on`
    // is false.
    AudioClipRef clip = BankClip(soundClips, index, "effect");
    if (!clip) return;
    sfxSource->clip = clip;
    sfxSource->loop = on;
    if (on) {
        sfxSource->Play();
    } else {
        sfxSource->Stop();
    }
}

}  // namespace vrpg
