/*
 * Checks music and effect playback through the audio system's log and the state of the audio
 * sources, without real sound. Clips get names with their index, so a log line tells which entry
 * of which bank was used. Make has to run first in the SoundTest cases: it wires up the manager
 * and steps once, which already starts music 0. Tests that compare whole logs therefore clear the
 * log after it or include the opening lines.
 */
#include "core/shell/sound_clip_manager.h"

#include <gtest/gtest.h>

#include "core/shell/bgm_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

// Names run from prefix0 to prefix(n-1), matching the index passed to the players. The length is
// in seconds.
std::vector<AudioClipRef> Bank(const std::string& prefix, int n, float length) {
    std::vector<AudioClipRef> out;
    for (int i = 0; i < n; ++i) out.push_back(MakeAudioClip(prefix + std::to_string(i), length));
    return out;
}

struct SoundTest : ::testing::Test {
    Engine engine{{0.05f, 1}};
    AudioSystem& audio = engine.Service<AudioSystem>();
    SoundClipManager* sound = nullptr;

    void Make(bool withEffects) {
        GameObject* o = engine.NewObject("SoundManager");
        // Inactive until the sources and banks are in place, so the manager does not start with
        // empty fields.
        o->SetActive(false);
        sound = &o->AddComponent<SoundClipManager>();
        auto& bgm = engine.NewObject("BGM", &o->transform())->AddComponent<AudioSource>();
        auto& sfx = engine.NewObject("SFX", &o->transform())->AddComponent<AudioSource>();
        bgm.playOnAwake = sfx.playOnAwake = false;
        sound->bgmSource = &bgm;
        sound->sfxSource = &sfx;
        // Without effects the bank stays empty, which is the case of a scene that has none.
        if (withEffects) sound->soundClips = Bank("sfx", 36, 0.5f);
        sound->eventClips = Bank("event", 1, 1);
        sound->stageBGM = Bank("music", 5, 60);
        o->SetActive(true);
        engine.Step();
    }
    std::vector<std::string> Log(const std::string& source) const {
        std::vector<std::string> out;
        for (const AudioLogEntry& e : audio.log()) {
            if (e.source != source) continue;
            const char* a = e.action == AudioAction::Play   ? "play "
                            : e.action == AudioAction::Stop ? "stop "
                                                            : "shot ";
            // Stop entries leave out the loop mark. A source with no clip yet gives "stop " with
            // nothing after it.
            out.push_back(a + e.clip + (e.loop && e.action == AudioAction::Play ? " loop" : ""));
        }
        return out;
    }
};

TEST_F(SoundTest, StartsMusicZeroAndEverySwitchStopsTheOldTrackFirst) {
    Make(true);
    EXPECT_EQ(Log("BGM"), (std::vector<std::string>{"stop ", "play music0 loop"}));
    audio.ClearLog();
    sound->BGMPlayer(3);
    sound->BGMPlayer(3);  // the same track restarts
    EXPECT_EQ(Log("BGM"), (std::vector<std::string>{"stop music0", "play music3 loop", "stop music3",
                                                    "play music3 loop"}));
    sound->SFXPlayer(9);
    sound->SFXPlayer(9);  // one-shots mix
    sound->EVENTPlayer(0);
    // Two effects and one event sound, all on the effect source. No time has passed, so none has
    // ended.
    EXPECT_EQ(sound->sfxSource->oneShotsPlaying(), 3);
}

TEST_F(SoundTest, ATimedLoopRunsItsSecondsAndASecondRequestMeanwhileIsDropped) {
    Make(true);
    audio.ClearLog();
    sound->SFXPlayerLoof(4, 2.5f);
    EXPECT_TRUE(sound->isCheck);
    engine.RunSeconds(1);
    sound->SFXPlayerLoof(13, 2.5f);  // dropped, not queued
    EXPECT_EQ(sound->sfxSource->clip->name, "sfx4");
    // The clip lasts 0.5 s and a full second has gone by, so it can still be playing only because
    // it loops.
    EXPECT_TRUE(sound->sfxSource->clipPlaying());
    // Now at 2.4 s, just short of the 2.5 s asked for; the next 0.2 s pass the end.
    engine.RunSeconds(1.4f);
    EXPECT_TRUE(sound->isCheck);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(sound->isCheck);
    EXPECT_FALSE(sound->sfxSource->isPlaying());
    EXPECT_FALSE(sound->sfxSource->loop);
    // Long enough for a queued sfx13 to show up in the log if the second request had been kept.
    engine.RunSeconds(3);
    EXPECT_EQ(Log("SFX"), (std::vector<std::string>{"stop ", "play sfx4 loop", "stop sfx4"}));
    sound->SFXPlayerLoof(13, 2.5f);  // free again
    EXPECT_EQ(sound->sfxSource->clip->name, "sfx13");
}

TEST_F(SoundTest, AnEmptyEffectBankIgnoresEveryEffectCall) {
    Make(false);
    audio.ClearLog();
    LogCapture log;
    sound->SFXPlayer(3);
    sound->SFXPlayerLoof(4, 2.5f);
    sound->FishReelSound(true, 23);
    // The refused loop must not leave the busy flag set, or later loops would be dropped.
    EXPECT_FALSE(sound->isCheck);
    EXPECT_TRUE(Log("SFX").empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    sound->SFXPlayer(0);
    sound->EVENTPlayer(7);  // not in the bank: a log line, no sound
    // The one warning comes from the event call: its bank holds a single clip, so index 7 is out
    // of range. Calls on the empty effect bank stay silent.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SoundTest, LettingTheReelGoSwapsTheHeldLoopOnTheSameSource) {
    Make(true);
    sound->FishReelSound(true, 23);
    sound->FishReelSound(true, 24);
    EXPECT_EQ(sound->sfxSource->clip->name, "sfx24");
    EXPECT_TRUE(sound->sfxSource->clipPlaying());
    EXPECT_TRUE(sound->sfxSource->loop);
    // The index passed when letting go does not matter: 24 is held, 23 is given, and the source
    // stops all the same.
    sound->FishReelSound(false, 23);
    EXPECT_FALSE(sound->sfxSource->isPlaying());
    EXPECT_FALSE(sound->sfxSource->loop);
}

TEST(BGMManager, LoopsClipZeroFromTheStageStartAndSwitchesOnRequest) {
    Engine engine;
    GameObject* o = engine.NewObject("BGMManager");
    // Held inactive so that aClips is filled before the component starts and plays clip 0.
    o->SetActive(false);
    auto& src = o->AddComponent<AudioSource>();
    src.playOnAwake = false;
    auto& bgm = o->AddComponent<BGMManager>();
    bgm.aClips = Bank("stage", 2, 90);
    o->SetActive(true);
    engine.Step();
    EXPECT_EQ(src.clip->name, "stage0");
    EXPECT_TRUE(src.loop);
    bgm.BGMPlayer(1);  // the final boss falls
    EXPECT_EQ(src.clip->name, "stage1");
    EXPECT_TRUE(src.clipPlaying());
}

}  // namespace
}  // namespace vrpg
