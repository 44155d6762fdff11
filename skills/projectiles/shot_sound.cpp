/*
 * Plays one clip of a shot's list, ignoring an index outside it.
 */
#include "skills/projectiles/shot_sound.h"

#include "engine/audio/audio_source.h"

namespace vrpg {

void PlayShotSound(AudioSource* source, const std::vector<AudioClipRef>& clips, int index, bool stopFirst) {
    if (!source || index < 0 || index >= static_cast<int>(clips.size())) return;
    // Stopping must come first, or it would cut the new clip too.
    if (stopFirst) source->Stop();
    source->PlayOneShot(clips[static_cast<size_t>(index)]);
}

}  // namespace vrpg
