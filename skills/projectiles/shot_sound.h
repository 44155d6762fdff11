#pragma once
// A shot's two sounds ([0] at its launch, [1] at its hit) on its own audio source; some shots
// cut the sound still playing first. Nothing without a source or a clip at the index.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace vrpg {

class AudioSource;

void PlayShotSound(AudioSource* source, const std::vector<AudioClipRef>& clips, int index, bool stopFirst);

}  // namespace vrpg
