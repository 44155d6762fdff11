// The stage's sound hub: clips by index, the quest sound over the music, monster voices.
#include "combat/party/battle_player_sound.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

struct SoundStage : BattleStage {
    AudioSource* music = nullptr;
    SoundStage() {
        BuildHud();
        GameObject* bgm = NewObject("BGMManager");
        music = &bgm->AddComponent<AudioSource>();
        // Index 0 has a clip and index 1 is deliberately null, so both a playable and an empty
        // slot can be tried.
        sound->monsterClips = {MakeAudioClip("growl", 0.5f), nullptr};
        sound->monsterSoundObj =
            MakePrefab("MonsterSound", [](GameObject& root) { root.AddComponent<AudioSource>(); });
        engine.Step();
    }
    // Counts the log entries of one action for one clip. Effects are logged as PlayOneShot and
    // monster sounds as Play, so a test has to ask for the matching action.
    size_t Played(AudioAction action, const std::string& clip) {
        return engine.Service<AudioSystem>().Find(action, clip).size();
    }
};

TEST(BattlePlayerSound, PlaysByIndexAndIgnoresWhatItLacks) {
    SoundStage s;
    s.sound->SFXSound(9);
    EXPECT_EQ(s.Played(AudioAction::PlayOneShot, "sfx9"), 1u);
    s.sound->SFXSkill(0);  // no skill clips: nothing
    s.sound->SFXSound(99);
    // The count covers the whole log, so only one of the calls up to here has warned.
    EXPECT_EQ(s.log.Count(LogLevel::Warning), 1);
    s.sound->SFXMonsterSound(1);  // an empty slot
    s.sound->SFXMonsterSound(7);
    EXPECT_EQ(s.Played(AudioAction::Play, "growl"), 0u);
    // A valid index must be heard, which shows that the zero above was silence and not a failed
    // lookup.
    s.sound->SFXMonsterSound(0);
    EXPECT_EQ(s.Played(AudioAction::Play, "growl"), 1u);
}

TEST(BattlePlayerSound, QuestSoundLowersTheMusicForGood) {
    SoundStage s;
    s.sound->SFXQuestSound(2);
    EXPECT_FLOAT_EQ(s.music->volume, 0.4f);
    EXPECT_EQ(s.Played(AudioAction::PlayOneShot, "event2"), 1u);
    // Stepping 5 s on would expose a volume that came back after the quest sound.
    s.Run(5);
    EXPECT_FLOAT_EQ(s.music->volume, 0.4f);
}

TEST(BattlePlayerSound, MonsterVoiceSoundsOneTimeInTwo) {
    SoundStage s;
    for (int i = 0; i < 400; ++i) s.sound->SFXMonsterVoiceSound(0);
    size_t voices = s.Played(AudioAction::Play, "growl");
    // At one in two, 400 calls give 200 on average with a standard deviation of 10. The bounds sit
    // five deviations out, so chance alone hardly ever breaks them.
    EXPECT_GT(voices, 150u);
    EXPECT_LT(voices, 250u);
}

}  // namespace
}  // namespace vrpg
