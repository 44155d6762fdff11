/*
 * Creates the sound player with one child object per audio source and fills its three clip banks.
 * Both sources and the banks are attached to a single SoundClipManager.
 */
#include "prefabs/sound_manager_prefab.h"

#include <cstdio>
#include <string>

#include "core/shell/sound_clip_manager.h"
#include "engine/core/engine.h"

namespace vrpg {

namespace {
constexpr int kEffects = 36, kEvents = 1, kMusic = 5;
std::string ClipName(const char* bank, int index) {
    char name[32];
    // Pads the index to two digits, so bank "music" with index 4 gives "music04".
    std::snprintf(name, sizeof name, "%s%02d", bank, index);
    return name;
}
}  // namespace

GameObject& BuildSoundManager(Transform* parent) {
    GameObject* o = NewObject("SoundManager", parent);
    GameObject* music = NewObject("BGMSource", &o->transform());
    GameObject* effects = NewObject("SFXSource", &o->transform());
    auto& bgm = music->AddComponent<AudioSource>();
    // Neither source starts by itself when the scene wakes; playback has to be started explicitly.
    bgm.playOnAwake = false;
    auto& sfx = effects->AddComponent<AudioSource>();
    sfx.playOnAwake = false;
    auto& s = o->AddComponent<SoundClipManager>();
    // Clips are pushed in rising order so that a clip's position in its bank equals the number in
    // its name. Inserting one in the middle would shift every later index.
    for (int i = 0; i < kEffects; ++i) s.soundClips.push_back(MakeAudioClip(ClipName("effect", i), 1.0f));
    for (int i = 0; i < kEvents; ++i) s.eventClips.push_back(MakeAudioClip(ClipName("event", i), 2.0f));
    for (int i = 0; i < kMusic; ++i) s.stageBGM.push_back(MakeAudioClip(ClipName("music", i), 90.0f));
    s.bgmSource = &bgm;
    s.sfxSource = &sfx;
    return *o;
}

}  // namespace vrpg
