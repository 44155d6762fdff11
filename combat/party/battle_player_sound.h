#pragma once
// The stage's sound hub on the object tagged "UIManager": effects, skills, events, the quest
// sounds over the music, and monster voices on one-shot sound objects.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class AudioSource;

class BattlePlayerSound : public Component {
    VRPG_COMPONENT(BattlePlayerSound)

    std::vector<AudioClipRef> monsterClips;
    std::vector<AudioClipRef> eventClips;
    std::vector<AudioClipRef> soundClips;
    std::vector<AudioClipRef> skillClips;
    Prefab monsterSoundObj;  // a one-shot sound object that removes itself
    Ref<AudioSource> aSource;
    Ref<AudioSource> bgmSource;

    void Start() override;

    void SFXSound(int indexNum);
    void SFXSkill(int indexNum);
    void SFXEvent(int indexNum);
    // A quest sound: the music drops to 0.4 and stays there.
    void SFXQuestSound(int indexNum);
    void SFXMonsterSound(int indexNum);
    // The monster sound one time in two.
    void SFXMonsterVoiceSound(int indexNum);

  private:
    void PlayFrom(const std::vector<AudioClipRef>& clips, int indexNum, const char* what);
};

}  // namespace vrpg
