/*
 * Plays clips of one bank by index through the source that Start looks up before it asks for clip
 * 0. An empty bank, a missing source or a null clip leaves the source untouched.
 */
#include "core/shell/bgm_manager.h"

#include "core/shell/sound_clip_manager.h"

namespace vrpg {

void BGMManager::Start() {
    aSource = GetComponent<AudioSource>();
    BGMPlayer(0);
}

void BGMManager::BGMPlayer(int index) {
    if (aClips.empty() || !aSource) return;
    AudioClipRef clip = BankClip(aClips, index, "stage music");
    if (clip) LoopClip(*aSource, clip);
}

void BGMManager::SFXPlayer(int index) {
    if (aClips.empty() || !aSource) return;
    AudioClipRef clip = BankClip(aClips, index, "stage music");
    if (!clip) return;
    aSource->PlayOneShot(clip);
    aSource->loop = false;
}

}  // namespace vrpg
