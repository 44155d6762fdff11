// Audio sources: timing on game time, one-shots, and the play log.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

constexpr float kStep = 0.125f;

struct AudioTest : ::testing::Test {
    Engine engine{EngineConfig{kStep, 1}};
    GameObject* manager = engine.NewObject("SoundManager");
    AudioSource& sfx = manager->AddComponent<AudioSource>();
    AudioSystem& audio = engine.Service<AudioSystem>();
    AudioClipRef gate = MakeAudioClip("gate_open", 0.5f);
    AudioClipRef coin = MakeAudioClip("coin", 0.25f);
    AudioClipRef music = MakeAudioClip("village_theme", 2.0f);
};

TEST_F(AudioTest, AClipPlaysForItsLengthOfGameTime) {
    struct Case {
        bool loop;
        float pitch;
        float timeScale;
        int framesPlaying;  // frames after Play during which it still plays; -1: never ends
    } cases[] = {
        {false, 1, 1, 3},     // 0.5 s = 4 frames: ends at the start of the 4th
        {false, 2, 1, 1},     // twice as fast
        {false, 1, 0.5f, 7},  // slow motion stretches it
        {true, 1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesPlaying);
        engine.SetTimeScale(c.timeScale);
        sfx.clip = gate;
        sfx.loop = c.loop;
        sfx.pitch = c.pitch;
        sfx.Play();
        int frames = 0;
        while (frames < 40) {
            engine.Step();
            if (!sfx.isPlaying()) break;
            ++frames;
        }
        EXPECT_EQ(frames, c.framesPlaying < 0 ? 40 : c.framesPlaying);
        sfx.Stop();
    }
    // Time standing still holds the clip where it is.
    engine.SetTimeScale(0);
    sfx.loop = false;
    sfx.pitch = 1;
    sfx.Play();
    engine.RunFrames(10);
    EXPECT_TRUE(sfx.isPlaying());
    EXPECT_FLOAT_EQ(sfx.time(), 0.0f);
}

TEST_F(AudioTest, OneShotsMixAndStopWithTheirSource) {
    sfx.clip = music;
    sfx.loop = true;
    sfx.Play();
    sfx.PlayOneShot(coin);
    sfx.PlayOneShot(gate, 0.5f);
    EXPECT_EQ(sfx.oneShotsPlaying(), 2);
    engine.RunFrames(2);  // the coin (0.25 s) is over, the gate not
    EXPECT_EQ(sfx.oneShotsPlaying(), 1);
    EXPECT_EQ(sfx.clip, music);  // one-shots leave the clip alone

    // The timed loop pattern: stop, swap the clip, play; the stop cuts the one-shot short.
    sfx.Stop();
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(sfx.oneShotsPlaying(), 0);
    sfx.clip = coin;
    sfx.Play();

    std::vector<std::pair<AudioAction, std::string>> seen;
    for (const AudioLogEntry& e : audio.log()) seen.emplace_back(e.action, e.clip);
    EXPECT_EQ(seen, (std::vector<std::pair<AudioAction, std::string>>{{AudioAction::Play, "village_theme"},
                                                                      {AudioAction::PlayOneShot, "coin"},
                                                                      {AudioAction::PlayOneShot, "gate_open"},
                                                                      {AudioAction::Stop, "village_theme"},
                                                                      {AudioAction::Play, "coin"}}));
    const AudioLogEntry gateShot = audio.Find(AudioAction::PlayOneShot, "gate_open").at(0);
    EXPECT_EQ(gateShot.source, "SoundManager");
    EXPECT_FLOAT_EQ(gateShot.volume, 0.5f);
    EXPECT_TRUE(gateShot.loop);  // the source's own loop flag at the time
    EXPECT_FLOAT_EQ(audio.Find(AudioAction::Stop).at(0).time, 2 * kStep);
}

TEST_F(AudioTest, PauseHoldsEverythingAndMuteLogsSilence) {
    sfx.clip = gate;
    sfx.Play();
    sfx.PlayOneShot(coin);
    sfx.Pause();
    EXPECT_FALSE(sfx.isPlaying());
    engine.RunFrames(10);
    sfx.UnPause();
    EXPECT_TRUE(sfx.isPlaying());
    EXPECT_EQ(sfx.oneShotsPlaying(), 1);
    engine.RunFrames(2);
    EXPECT_EQ(sfx.oneShotsPlaying(), 0);
    EXPECT_TRUE(sfx.clipPlaying());

    sfx.mute = true;
    sfx.volume = 0.4f;
    sfx.Play();
    EXPECT_FLOAT_EQ(audio.log().back().volume, 0.0f);
}

TEST_F(AudioTest, SwitchedOffSourcesFallSilentAndPlayOnAwakeStartsThem) {
    sfx.clip = music;
    sfx.loop = true;
    sfx.Play();
    manager->SetActive(false);
    EXPECT_FALSE(sfx.isPlaying());
    EXPECT_EQ(audio.log().back().action, AudioAction::Stop);
    {
        LogCapture log;
        sfx.playOnAwake = false;
        sfx.Play();
        EXPECT_FALSE(sfx.isPlaying());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    sfx.playOnAwake = true;
    manager->SetActive(true);
    EXPECT_TRUE(sfx.isPlaying());

    // A source built by a template with its clip set plays from its first activation.
    Prefab bgm = MakePrefab("BGMManager", [this](GameObject& root) {
        auto& s = root.AddComponent<AudioSource>();
        s.clip = music;
        s.loop = true;
    });
    engine.Instantiate(bgm);
    EXPECT_EQ(audio.log().back().source, "BGMManager");
    EXPECT_EQ(audio.log().back().action, AudioAction::Play);

    // A source that dies while playing leaves nothing behind to tick.
    engine.Destroy(manager);
    engine.RunFrames(2);
    EXPECT_EQ(audio.Find(AudioAction::Stop).size(), 2u);
}

}  // namespace
}  // namespace vrpg
