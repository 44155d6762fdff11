// Legacy animation: play, rewind, events, layers, cross-fades and queues.
#include "engine/animation/animation.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/engine/animation/event_probe.h"

namespace vrpg {
namespace {

using testing::EventProbe;

// Steps of 1/8 s add up exactly, so clip times can be compared without slack.
constexpr float kStep = 0.125f;

// Members are built in the order they are declared, and the later initializers use the earlier
// members, so engine must stay first and body before ani and probe. The probe sits on the same
// object as the Animation, which is where its clip events are delivered.
struct AnimationTest : ::testing::Test {
    Engine engine{EngineConfig{kStep, 1}};
    GameObject* body = engine.NewObject("goblin");
    Animation& ani = body->AddComponent<Animation>();
    EventProbe& probe = body->AddComponent<EventProbe>();

    AnimationState& Add(const std::string& name, float length, AnimationWrapMode wrap, int layer = 0,
                        std::vector<AnimationEvent> events = {}) {
        ani.AddClip(MakeClip(name, length, wrap, std::move(events)));
        // The state exists because AddClip has just run, so the pointer is used unchecked. The
        // layer belongs to the state and can only be set from here on.
        AnimationState* s = ani[name];
        s->layer = layer;
        return *s;
    }
};

TEST_F(AnimationTest, PlayOnAPlayingClipKeepsItsTimeAndStopRewinds) {
    AnimationState& run = Add("Run", 1.0f, AnimationWrapMode::Loop);
    ASSERT_TRUE(ani.Play("Run"));
    engine.RunFrames(4);
    EXPECT_FLOAT_EQ(run.time(), 0.5f);
    // A restart here would leave 0.125 after the next step; 0.625 shows that the clip carried on
    // from 0.5.
    ani.Play("Run");
    engine.Step();
    EXPECT_FLOAT_EQ(run.time(), 0.625f);
    ani.Stop("Run");
    EXPECT_FALSE(ani.IsPlaying("Run"));
    EXPECT_FLOAT_EQ(run.time(), 0.0f);
    ani.Play("Run");
    engine.Step();
    EXPECT_FLOAT_EQ(run.time(), 0.125f);
    ani.Rewind("Run");
    EXPECT_FLOAT_EQ(run.time(), 0.0f);
    EXPECT_TRUE(ani.IsPlaying("Run"));
}

TEST_F(AnimationTest, AFinishedClipStopsRewindsAndReplaysWithItsEventsAgain) {
    // The events are listed out of time order, with the one at 0 last, yet they are expected in
    // the order 0, 0.25, 0.5.
    AnimationState& swing = Add("Attack01", 0.5f, AnimationWrapMode::Once, 2,
                                {{0.25f, "Hit", {}}, {0.5f, "End", {}}, {0.0f, "Count", 7}});
    ani.Play("Attack01");
    engine.RunFrames(10);
    EXPECT_EQ(probe.Names(), (std::vector<std::string>{"Count(7)", "Hit", "End"}));
    EXPECT_FALSE(ani.IsPlaying("Attack01"));
    EXPECT_FALSE(ani.isPlaying());
    EXPECT_FLOAT_EQ(swing.time(), 0.0f);
    // The clip ran out on the fourth frame (4 x 1/8 = 0.5), its end event in that frame.
    EXPECT_EQ(probe.seen.back(), "End@4");

    ani.Play("Attack01");
    engine.RunFrames(10);
    EXPECT_EQ(probe.Times("Hit"), 2);
    EXPECT_EQ(probe.Times("End"), 2);
    EXPECT_EQ(probe.Times("Count(7)"), 2);
}

TEST_F(AnimationTest, AnEventAtTheClipsEndFiresOncePerPlayThrough) {
    struct Case {
        AnimationWrapMode wrap;
        int frames;
        int ends;
        bool playingAfter;
    } cases[] = {
        {AnimationWrapMode::Once, 40, 1, false},
        {AnimationWrapMode::ClampForever, 40, 1, true},  // holds the last frame, no repeats
        {AnimationWrapMode::Loop, 40, 5, true},          // 40 x 1/8 s = 5 cycles of 1 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        probe.seen.clear();
        // Each pass starts from a stopped component and a newly made clip, because the wrap mode
        // is given when the clip is made. On the first pass there is no Die yet, so RemoveClip
        // meets an unknown name.
        ani.Stop();
        ani.RemoveClip("Die");
        Add("Die", 1.0f, c.wrap, 3, {{1.0f, "End", {}}});
        ani.Play("Die");
        engine.RunFrames(c.frames);
        EXPECT_EQ(probe.Times("End"), c.ends);
        EXPECT_EQ(ani.IsPlaying("Die"), c.playingAfter);
    }
}

TEST_F(AnimationTest, EventsFireOnceAtAnySpeed) {
    // At 0.2 a frame moves the clip 0.025 s, so most frames cross no event. At 50 one frame moves
    // it 6.25 s, past the end of the whole clip, so all four events fall due in a single step and
    // must still come in time order.
    for (float speed : {0.2f, 1.0f, 3.0f, 50.0f}) {
        SCOPED_TRACE(speed);
        probe.seen.clear();
        ani.RemoveClip("Attack01");
        AnimationState& s = Add(
            "Attack01", 1.0f, AnimationWrapMode::Once, 2,
            {{0.1f, "Count", 1}, {0.45f, "Hit", {}}, {0.9f, "Say", std::string("late")}, {1.0f, "End", {}}});
        s.speed = speed;
        ani.Play("Attack01");
        // Playing through takes length over speed, 5 s at 0.2; the extra second gives any repeated
        // event time to show up.
        engine.RunSeconds(1.0f / speed + 1.0f);
        EXPECT_EQ(probe.Names(), (std::vector<std::string>{"Count(1)", "Hit", "Say(late)", "End"}));
        EXPECT_FALSE(ani.IsPlaying("Attack01"));
        // Speed changes how fast the clip plays, never how long it is.
        EXPECT_FLOAT_EQ(s.length(), 1.0f);
    }
}

TEST_F(AnimationTest, SlowingAClipMidwayStillFiresEachEventOnce) {
    AnimationState& s =
        Add("Attack01", 1.0f, AnimationWrapMode::Once, 2, {{0.5f, "Hit", {}}, {1.0f, "End", {}}});
    ani.Play("Attack01");
    engine.RunFrames(2);  // 0.25 s in
    s.speed = 0.2f;       // the strong wind-up
    // From 0.25 s the clip moves 3 x 0.2 = 0.6 s to 0.85: past Hit at 0.5, short of End at 1.
    engine.RunSeconds(3.0f);
    EXPECT_EQ(probe.Times("Hit"), 1);
    EXPECT_TRUE(ani.IsPlaying("Attack01"));
    // Steps of 0.125 x 0.2 are not exact in binary, hence the tolerance.
    EXPECT_NEAR(s.normalizedTime(), 0.25f + 3.0f * 0.2f, 1e-4);
    s.speed = 1;
    // Two frames at full speed add 0.25 s, which takes the clip from 0.85 past its end at 1.
    engine.RunFrames(2);
    EXPECT_EQ(probe.Times("End"), 1);
    EXPECT_FALSE(ani.IsPlaying("Attack01"));
}

TEST_F(AnimationTest, CrossFadeOnLayerZeroLeavesALayerTwoClipPlaying) {
    AnimationState& idle = Add("Idle", 1.0f, AnimationWrapMode::Loop, 0);
    AnimationState& run = Add("Run", 0.5f, AnimationWrapMode::Loop, 0);
    AnimationState& attack = Add("Attack01", 1.0f, AnimationWrapMode::Once, 2, {{0.75f, "Hit", {}}});
    ani.Play("Run");
    engine.Step();
    ani.CrossFade("Attack01");
    engine.Step();
    // The fade lasts two frames of 0.125 s, so each frame shifts the weights by half: 0.5 and 0.5
    // after the first, then Run is stopped and rewound and Idle has the full weight.
    ani.CrossFade("Idle", 0.25f);
    EXPECT_TRUE(ani.IsPlaying("Run"));  // fading out, still playing
    engine.Step();
    EXPECT_TRUE(ani.IsPlaying("Run"));
    EXPECT_FLOAT_EQ(run.weight(), 0.5f);
    EXPECT_FLOAT_EQ(idle.weight(), 0.5f);
    engine.Step();
    EXPECT_FALSE(ani.IsPlaying("Run"));
    EXPECT_FLOAT_EQ(run.time(), 0.0f);
    EXPECT_TRUE(ani.IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(idle.weight(), 1.0f);
    // The swing on layer 2 went on through the fade and lands its hit.
    EXPECT_TRUE(ani.IsPlaying("Attack01"));
    EXPECT_FLOAT_EQ(attack.time(), 0.375f);
    engine.RunFrames(3);
    EXPECT_EQ(probe.Times("Hit"), 1);

    // Death stops every clip on every layer.
    ani.Play("Attack01");
    ASSERT_TRUE(ani.Play("Idle"));
    Add("Die", 1.0f, AnimationWrapMode::Once, 3);
    // Without StopAll the clips on layers 0 and 2 would play on, as a plain Play leaves other
    // layers alone.
    ani.Play("Die", PlayMode::StopAll);
    EXPECT_FALSE(ani.IsPlaying("Attack01"));
    EXPECT_FALSE(ani.IsPlaying("Idle"));
    EXPECT_TRUE(ani.IsPlaying("Die"));
}

TEST_F(AnimationTest, AQueuedClipReportsPlayingWhileItWaitsAndWhileItPlays) {
    Add("Idle", 1.0f, AnimationWrapMode::Loop, 0);
    Add("Cast", 0.5f, AnimationWrapMode::Once, 1, {{0.5f, "End", {}}});
    Add("Fail_Down", 0.5f, AnimationWrapMode::Once, 1, {{0.25f, "Hit", {}}});
    ani.Play("Idle");
    ani.Play("Cast");
    // Cast holds layer 1, so the copy has to wait. IsPlaying goes by clip name and counts the
    // waiting copy too. The returned pointer is to that copy, which is removed once it has played,
    // so it must not be used past that point.
    AnimationState* queued = ani.CrossFadeQueued("Fail_Down");
    ASSERT_NE(queued, nullptr);
    EXPECT_TRUE(queued->waiting());
    EXPECT_TRUE(ani.IsPlaying("Fail_Down"));
    engine.RunFrames(4);  // Cast runs out; the queued copy takes over
    EXPECT_EQ(probe.Names(), (std::vector<std::string>{"End"}));
    EXPECT_TRUE(ani.IsPlaying("Fail_Down"));
    EXPECT_FALSE(ani.IsPlaying("Cast"));
    engine.RunFrames(4);
    EXPECT_EQ(probe.Times("Hit"), 1);
    engine.RunFrames(2);
    EXPECT_FALSE(ani.IsPlaying("Fail_Down"));
    EXPECT_TRUE(ani.IsPlaying("Idle"));  // another layer, never waited for
    EXPECT_EQ(ani.states().size(), 3u);  // the copy is gone

    // On an empty layer a queued clip starts at once; Stop removes it.
    ani.PlayQueued("Fail_Down");
    EXPECT_TRUE(ani.IsPlaying("Fail_Down"));
    engine.Step();
    ani.Stop("Fail_Down");
    EXPECT_FALSE(ani.IsPlaying("Fail_Down"));
}

TEST_F(AnimationTest, AnEndEventHandlerMayPlayTheClipAgain) {
    struct Replayer : Component {
        VRPG_COMPONENT(Replayer)
        static void RegisterMethods(MethodTable& t) { t.Add("Again", &Replayer::Again); }
        int calls = 0;
        void Again() {
            // The first two calls start the clip again from inside its own end event and the third
            // lets it stop, giving three plays of two frames each, well within the ten frames run.
            // Finishing a clip must therefore not undo a Play made by its handler.
            if (++calls < 3) GetComponent<Animation>()->Play("Jump");
        }
    };
    auto& r = body->AddComponent<Replayer>();
    Add("Jump", 0.25f, AnimationWrapMode::Once, 0, {{0.25f, "Again", {}}});
    ani.Play("Jump");
    engine.RunFrames(10);
    EXPECT_EQ(r.calls, 3);
    EXPECT_FALSE(ani.IsPlaying("Jump"));
}

TEST_F(AnimationTest, MissingClipsAndReceiversAreLoggedNotFatal) {
    LogCapture log;
    EXPECT_FALSE(ani.Play("Nope"));
    ani.CrossFade("Nope");
    EXPECT_EQ(ani.PlayQueued("Nope"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    Add("Wave", 0.25f, AnimationWrapMode::Once, 0, {{0.1f, "Unheard", {}}});
    ani.Play("Wave");
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains("Unheard"));
}

TEST_F(AnimationTest, ADeactivatedObjectStopsAndTheDefaultClipStartsAgainOnActivation) {
    // The default clip is set after the component was added, so it takes switching the object off
    // and on to start it.
    ani.clip = MakeClip("Open", 1.0f, AnimationWrapMode::Once, {{0.0f, "Hit", {}}});
    ani.AddClip(ani.clip);
    body->SetActive(false);
    body->SetActive(true);
    EXPECT_TRUE(ani.IsPlaying("Open"));
    engine.RunFrames(2);
    body->SetActive(false);
    EXPECT_FALSE(ani.isPlaying());
    engine.RunFrames(2);  // nothing moves while switched off
    body->SetActive(true);
    engine.Step();
    EXPECT_EQ(probe.Times("Hit"), 2);
    // One step from zero: a time kept from before the switch-off would give 0.375.
    EXPECT_FLOAT_EQ(ani["Open"]->time(), kStep);
}

}  // namespace
}  // namespace vrpg
