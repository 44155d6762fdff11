/*
 * Plays stage sounds by index from four clip lists. Effects, skills and events share one source
 * through PlayFrom, while a monster sound gets an object of its own.
 */
#include "combat/party/battle_player_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

void BattlePlayerSound::Start() {
    aSource = GetComponent<AudioSource>();
    if (GameObject* music = Find("BGMManager")) bgmSource = music->GetComponent<AudioSource>();
}

// An empty list or an unset clip stays silent, but an index outside a filled list is logged with
// the name in what.
void BattlePlayerSound::PlayFrom(const std::vector<AudioClipRef>& clips, int indexNum, const char* what) {
    if (clips.empty()) return;
    if (indexNum < 0 || indexNum >= static_cast<int>(clips.size())) {
        Log::Warning(std::string("Battle sound: no ") + what + " clip " + std::to_string(indexNum));
        return;
    }
    if (aSource && clips[indexNum]) aSource->PlayOneShot(clips[indexNum]);
}

void BattlePlayerSound::SFXSound(int indexNum) { PlayFrom(soundClips, indexNum, "effect"); }
void BattlePlayerSound::SFXSkill(int indexNum) { PlayFrom(skillClips, indexNum, "skill"); }
void BattlePlayerSound::SFXEvent(int indexNum) { PlayFrom(eventClips, indexNum, "event"); }

void BattlePlayerSound::SFXQuestSound(int indexNum) {
    // Leaves before the music is lowered when there are no event clips.
    if (eventClips.empty()) return;
    if (bgmSource) bgmSource->volume = 0.4f;
    PlayFrom(eventClips, indexNum, "event");
}

void BattlePlayerSound::SFXMonsterSound(int indexNum) {
    if (indexNum < 0 || indexNum >= static_cast<int>(monsterClips.size()) || !monsterClips[indexNum]) return;
    if (!monsterSoundObj) return;
    // The voice starts at the hub's position on its own source, so it does not depend on aSource.
    GameObject* voice = Instantiate(monsterSoundObj, transform().position(), Quaternion::identity());
    if (auto* source = voice->GetComponentInChildren<AudioSource>(true)) {
        source->clip = monsterClips[indexNum];
        source->Play();
    }
}

void BattlePlayerSound::SFXMonsterVoiceSound(int indexNum) {
    // The upper bound is excluded, so the draw is 0 or 1.
    if (Engine::Current()->random().Range(0, 2) == 1) SFXMonsterSound(indexNum);
}

}  // namespace vrpg
