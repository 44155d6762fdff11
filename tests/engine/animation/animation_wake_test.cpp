// An Animation with nothing to play is skipped by the animation phase until something gives
// it work; each way of giving it work must have it move in the frame it always did.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "tests/engine/animation/event_probe.h"

namespace vrpg {
namespace {

using testing::EventProbe;

constexpr float kStep = 0.125f;

// Runs a call in its own Update or LateUpdate of one frame, or when an animation event
// "Ring" reaches it.
class Waker : public Component {
    VRPG_COMPONENT(Waker)
    static void RegisterMethods(MethodTable& t) { t.Add("Ring", &Waker::Ring); }
    std::function<void()> onUpdate, onLateUpdate, onRing;
    int64_t frame = -1;

    void Update() override {
        if (onUpdate && engine().frameCount() == frame) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate && engine().frameCount() == frame) onLateUpdate();
    }
    void Ring() {
        if (onRing) onRing();
    }

  private:
    Engine& engine() const { return gameObject().engine(); }
};

// A door whose clip fires "Hit" at its start, and the bell whose event can play it.
struct Scene {
    Engine engine{EngineConfig{kStep, 1}};
    ClipRef open = MakeClip("Open", 1.0f, AnimationWrapMode::Once, {{0.0f, "Hit", {}}});
    Animation* bell = nullptr;
    Waker* waker = nullptr;
    Animation* door = nullptr;
    EventProbe* probe = nullptr;

    explicit Scene(bool bellFirst) {
        if (bellFirst) AddBell();
        GameObject* o = engine.NewObject("door");
        door = &o->AddComponent<Animation>();
        door->playAutomatically = false;
        door->AddClip(open);
        probe = &o->AddComponent<EventProbe>();
        if (!bellFirst) AddBell();
    }
    void AddBell() {
        GameObject* o = engine.NewObject("bell");
        bell = &o->AddComponent<Animation>();
        bell->playAutomatically = false;
        bell->AddClip(MakeClip("Ring", 1.0f, AnimationWrapMode::Once, {{0.0f, "Ring", {}}}));
        waker = &o->AddComponent<Waker>();
    }
    bool DoorAwake() { return engine.Service<AnimationSystem>().IsAwake(*door); }
    // The time of the door's playing state, the clip's own or a queued copy of it.
    float DoorTime() const {
        for (const auto& state : door->states())
            if (state->enabled()) return state->time();
        return -1;
    }
};

TEST(AnimationWakeTest, ASleepingAnimationMovesInTheFrameItAlwaysDidWhateverWokeIt) {
    enum class From { Test, Update, LateUpdate, EarlierEvent, LaterEvent };
    struct Case {
        const char* name;
        From from;
        std::function<void(Animation&, const ClipRef&)> wake;
        int framesLate;  // 0: moves in the frame it was woken (or the next one, from a test)
    } cases[] = {
        {"Play", From::Test, [](Animation& a, const ClipRef&) { a.Play("Open"); }, 0},
        {"Play a default clip not added yet", From::Test,
         [](Animation& a, const ClipRef& c) {
             a.RemoveClip("Open");
             a.clip = c;
             a.Play();
         },
         0},
        {"CrossFade", From::Test, [](Animation& a, const ClipRef&) { a.CrossFade("Open", 0.25f); }, 0},
        {"PlayQueued on a free layer", From::Test, [](Animation& a, const ClipRef&) { a.PlayQueued("Open"); },
         0},
        {"CrossFadeQueued to play now", From::Test,
         [](Animation& a, const ClipRef&) { a.CrossFadeQueued("Open", 0.25f, QueueMode::PlayNow); }, 0},
        {"enabled again with a default clip", From::Test,
         [](Animation& a, const ClipRef& c) {
             a.clip = c;
             a.playAutomatically = true;
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         0},
        {"its object activated again", From::Test,
         [](Animation& a, const ClipRef& c) {
             a.clip = c;
             a.playAutomatically = true;
             a.gameObject().SetActive(false);
             a.gameObject().SetActive(true);
         },
         0},
        {"Play in an Update", From::Update, [](Animation& a, const ClipRef&) { a.Play("Open"); }, 0},
        {"Play in a LateUpdate", From::LateUpdate, [](Animation& a, const ClipRef&) { a.Play("Open"); }, 1},
        {"an event of an animation enabled before it", From::EarlierEvent,
         [](Animation& a, const ClipRef&) { a.Play("Open"); }, 0},
        {"an event of an animation enabled after it", From::LaterEvent,
         [](Animation& a, const ClipRef&) { a.Play("Open"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(c.from != From::LaterEvent);
        s.engine.Step();
        ASSERT_FALSE(s.DoorAwake());
        s.engine.Step();  // asleep: nothing happens
        const int64_t frame = s.engine.frameCount() + 1;
        auto wake = [&] { c.wake(*s.door, s.open); };
        switch (c.from) {
            case From::Test:
                wake();
                break;
            case From::Update:
                s.waker->frame = frame;
                s.waker->onUpdate = wake;
                break;
            case From::LateUpdate:
                s.waker->frame = frame;
                s.waker->onLateUpdate = wake;
                break;
            case From::EarlierEvent:
            case From::LaterEvent:
                s.waker->onRing = wake;
                s.bell->Play("Ring");
                break;
        }
        s.engine.RunFrames(1 + c.framesLate);
        EXPECT_EQ(s.probe->seen, (std::vector<std::string>{"Hit@" + std::to_string(frame + c.framesLate)}));
        EXPECT_FLOAT_EQ(s.DoorTime(), kStep);
        EXPECT_TRUE(s.DoorAwake());
    }
}

TEST(AnimationWakeTest, AnAnimationSleepsOnceItsClipsAreDoneAndNotBefore) {
    Scene s(true);
    AnimationState& open = *(*s.door)["Open"];
    open.speed = 4;  // 1 s at 4x: two frames of 1/8 s
    s.door->AddClip(MakeClip("Creak", 0.25f, AnimationWrapMode::Once, {{0.25f, "End", {}}}));
    (*s.door)["Creak"]->layer = 1;
    s.door->Play("Open");
    s.door->CrossFadeQueued("Creak", 0, QueueMode::CompleteOthers);
    AnimationState* creak = s.door->CrossFadeQueued("Creak", 0, QueueMode::CompleteOthers);
    ASSERT_TRUE(creak->waiting());
    s.engine.RunFrames(2);  // Open runs out; the first Creak has played through
    EXPECT_FALSE(s.door->IsPlaying("Open"));
    EXPECT_TRUE(s.DoorAwake());  // the second Creak has taken over
    s.engine.RunFrames(2);
    EXPECT_EQ(s.probe->Names(), (std::vector<std::string>{"Hit", "End", "End"}));
    EXPECT_FALSE(s.door->isPlaying());
    EXPECT_FALSE(s.DoorAwake());
    EXPECT_EQ(s.door->states().size(), 2u);  // the queued copies were cleared before it slept
    EXPECT_FLOAT_EQ(open.time(), 0.0f);
}

}  // namespace
}  // namespace vrpg
