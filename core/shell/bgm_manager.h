#pragma once
// The stages' plain music player: loops one clip of its own bank on its object's source.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BGMManager : public Component {
    VRPG_COMPONENT(BGMManager)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kBGMPlayer, &BGMManager::BGMPlayer); }

    std::vector<AudioClipRef> aClips;
    Ref<AudioSource> aSource;

    void Start() override;
    void BGMPlayer(int index);
    void SFXPlayer(int index);
};

}  // namespace vrpg
