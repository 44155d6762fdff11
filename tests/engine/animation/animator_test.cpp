// Animator: parameters pick states through content rules; state queries; clip events.
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/engine/animation/event_probe.h"

namespace vrpg {
namespace {

using testing::EventProbe;

constexpr float kStep = 0.125f;

// A pet's controller: the integer "state" picks the motion.
AnimatorControllerRef PetController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "pet";
    c->AddParameter("state", AnimatorParameterType::Int);
    auto& base = c->AddLayer("Base", "Idle");
    base.AddState("Idle", MakeClip("Idle", 1.0f, AnimationWrapMode::Loop));
    // The last argument is the state's speed: at 2 the 0.5 s clip takes 0.25 s to play through.
    base.AddState("Run", MakeClip("Run", 0.5f, AnimationWrapMode::Loop), 2.0f);
    base.AddState("Attack01", MakeClip("Attack01", 1.0f, AnimationWrapMode::Once,
                                       {{0.5f, "Hit", {}}, {1.0f, "End", {}}}));
    // Each pair maps a value to a state. A value outside the table matches no rule and leaves the
    // pet where it is.
    AddIntStateRules(base, "state", {{0, "Idle"}, {2, "Run"}, {5, "Attack01"}});
    return c;
}

struct AnimatorTest : ::testing::Test {
    Engine engine{EngineConfig{kStep, 1}};
    GameObject* pet = engine.NewObject("magicmon");
    Animator& ani = pet->AddComponent<Animator>();
    EventProbe& probe = pet->AddComponent<EventProbe>();
    // The default state is entered as soon as the controller is set, so a test can ask for "Idle"
    // before the first step. Tests that need other rules set another controller over this one.
    AnimatorTest() { ani.SetController(PetController()); }
};

TEST_F(AnimatorTest, TheIntegerStatePicksTheState) {
    EXPECT_EQ(ani.currentStateName(), "Idle");
    struct Case {
        int value;
        const char* state;
    } cases[] = {{2, "Run"}, {5, "Attack01"}, {0, "Idle"}, {9, "Idle"}, {2, "Run"}};
    // 9 has no rule and follows 0, so the pet is expected to stay in Idle. The list ends on 2,
    // which leaves Run one step old for the check after the loop.
    for (const Case& c : cases) {
        ani.SetInteger("state", c.value);
        engine.Step();
        EXPECT_TRUE(ani.GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.value;
        EXPECT_EQ(ani.GetInteger("state"), c.value);
    }
    // Setting the same value again keeps the state where it is.
    engine.Step();
    ani.SetInteger("state", 2);
    engine.Step();
    // Three steps have passed in Run, one in the loop and two after it: 0.375 s x 2 / 0.5 s = 1.5.
    // A restart on the repeated value would give 0.5.
    EXPECT_FLOAT_EQ(ani.normalizedTime(), 3 * kStep * 2.0f / 0.5f);  // state speed 2 on a 0.5 s clip
}

TEST_F(AnimatorTest, NormalizedTimePassesOneWhenAClipHasPlayedThroughAndItsEventsFireOnce) {
    ani.SetInteger("state", 5);
    engine.RunFrames(4);
    EXPECT_FLOAT_EQ(ani.normalizedTime(), 0.5f);
    EXPECT_EQ(probe.Names(), (std::vector<std::string>{"Hit"}));
    // Twelve frames in all make 1.5 s. Nothing leads out of Attack01 while the parameter stays 5,
    // so the state is held and its normalized time runs on past 1, with no event fired again.
    engine.RunFrames(8);
    EXPECT_TRUE(ani.GetCurrentAnimatorStateInfo(0).IsName("Attack01"));
    EXPECT_GE(ani.normalizedTime(), 1.0f);  // the "played through" test of the callers
    EXPECT_FLOAT_EQ(ani.normalizedTime(), 1.5f);
    EXPECT_EQ(probe.Names(), (std::vector<std::string>{"Hit", "End"}));
    // Entering the state again plays the clip and its events from the start.
    ani.SetInteger("state", 0);
    engine.Step();
    ani.SetInteger("state", 5);
    engine.RunFrames(8);
    EXPECT_EQ(probe.Times("Hit"), 2);
    EXPECT_EQ(probe.Times("End"), 2);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndAnExitTimeRuleFollowsThePlayThrough) {
    // A door: "Open" swings it once, then it rests open.
    auto c = std::make_shared<AnimatorController>();
    c->name = "door";
    c->AddParameter("Open", AnimatorParameterType::Trigger);
    auto& base = c->AddLayer("Base", "Closed");
    base.AddState("Closed");
    base.AddState("Opening", MakeClip("Opening", 0.25f, AnimationWrapMode::Once));
    base.AddState("Open");
    // An empty source name means any state, Opening included, so the rule could start the swing
    // over and over if the trigger were not used up the first time.
    base.AddTransition("", "Opening", {{"Open", AnimatorConditionMode::IfTrue, 0}});
    base.AddTransition("Opening", "Open", {}, 1.0f);
    ani.SetController(c);

    ani.SetTrigger("Open");
    // The rule is taken and the new state moves on within one step, so Opening already stands at
    // 0.125 s. Rules are checked before time advances: the second step ends at 0.25 s, and only
    // the third sees the clip played through and moves to Open.
    engine.Step();
    EXPECT_EQ(ani.currentStateName(), "Opening");
    EXPECT_FALSE(ani.GetBool("Open"));  // used up by the rule
    engine.Step();                      // 0.25 s: played through
    EXPECT_EQ(ani.currentStateName(), "Opening");
    engine.Step();
    EXPECT_EQ(ani.currentStateName(), "Open");
    EXPECT_FLOAT_EQ(ani.normalizedTime(), kStep);  // a state without a clip lasts one second
    engine.RunFrames(20);
    EXPECT_EQ(ani.currentStateName(), "Open");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    LogCapture log;
    ani.SetInteger("speed", 3);
    ani.Play("Swim");
    engine.Step();
    EXPECT_EQ(ani.currentStateName(), "Idle");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);

    // A copy by value, whose layer can then be given bad rules. The first has an unknown target,
    // the second a good target but an unknown parameter; dropping just the condition would leave a
    // rule to Run that always holds, so the whole rule must go.
    auto broken = std::make_shared<AnimatorController>(*PetController());
    broken->layers[0].AddTransition("", "Nowhere", {});
    broken->layers[0].AddTransition("", "Run", {{"missing", AnimatorConditionMode::IfTrue, 0}});
    ani.SetController(broken);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    engine.Step();
    EXPECT_EQ(ani.currentStateName(), "Idle");  // the broken rules were left out
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroFreezesIt) {
    ani.SetInteger("state", 5);
    ani.speed = 0.5f;
    engine.RunFrames(4);
    EXPECT_FLOAT_EQ(ani.normalizedTime(), 0.25f);
    ani.speed = 0;
    engine.RunFrames(4);
    EXPECT_FLOAT_EQ(ani.normalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(ani.GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

TEST_F(AnimatorTest, AnimatorsSharingAControllerKeepTheirOwnParametersAndStates) {
    LogCapture log;
    auto broken = std::make_shared<AnimatorController>(*PetController());
    broken->layers[0].AddTransition("", "Nowhere", {});
    AnimatorControllerRef shared = broken;
    std::vector<Animator*> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.push_back(&engine.NewObject("pet")->AddComponent<Animator>());
        crowd.back()->SetController(shared);
    }
    // The bad rule is reported when the controller is first read, not by every animator.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // Parameters and current states belong to each Animator, not to the shared controller:
    // crowd[0] is left alone and must show no trace of the other two.
    crowd[1]->SetInteger("state", 2);
    crowd[2]->SetInteger("state", 5);
    engine.RunFrames(2);
    EXPECT_EQ(crowd[0]->currentStateName(), "Idle");
    EXPECT_EQ(crowd[1]->currentStateName(), "Run");
    EXPECT_EQ(crowd[2]->currentStateName(), "Attack01");
    EXPECT_EQ(crowd[0]->GetInteger("state"), 0);
    EXPECT_FLOAT_EQ(crowd[2]->normalizedTime(), 2 * kStep);
}

TEST_F(AnimatorTest, AControllerMadeWhereAFreedOneLivedGetsItsOwnRules) {
    // Both controllers live in the same storage, one after the other.
    alignas(AnimatorController) unsigned char storage[sizeof(AnimatorController)];
    // Builds a controller in the shared buffer. The deleter runs only the destructor, as the
    // memory is the test's own array and must not be passed to delete. The earlier controller has
    // to be destroyed before the next call, or a live object would be overwritten.
    auto place = [&storage](const std::string& state) {
        auto* c = new (storage) AnimatorController{"spot"};
        c->AddParameter("state", AnimatorParameterType::Int);
        auto& base = c->AddLayer("Base", "Idle");
        base.AddState("Idle");
        base.AddState(state);
        AddIntStateRules(base, "state", {{1, state}});
        return AnimatorControllerRef(c, [](const AnimatorController* p) { p->~AnimatorController(); });
    };
    ani.SetController(place("Swim"));
    ani.SetInteger("state", 1);
    engine.Step();
    EXPECT_EQ(ani.currentStateName(), "Swim");
    ani.SetController(nullptr);  // the last holder lets go: the controller is freed
    ani.SetController(place("Fly"));
    // The shared address is the point of the test: rules looked up by address alone would still be
    // those of Swim, and value 1 would not lead to Fly.
    EXPECT_EQ(ani.controller().get(), static_cast<const void*>(storage));
    ani.SetInteger("state", 1);
    engine.Step();
    EXPECT_EQ(ani.currentStateName(), "Fly");
    // The fixture's Animator outlives this function's array, so it has to let go of the controller
    // while the storage still exists.
    ani.SetController(nullptr);
}

TEST_F(AnimatorTest, AControllerWithManyParametersAndLayersDrivesEachLayer) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "rig";
    const int layers = 3, params = 6;
    for (int p = 0; p < params; ++p)
        c->AddParameter("p" + std::to_string(p), AnimatorParameterType::Int, static_cast<float>(p));
    for (int l = 0; l < layers; ++l) {
        // Layer l listens to parameter 5 - l: layer 0 to p5, layer 1 to p4, layer 2 to p3.
        auto& layer = c->AddLayer("L" + std::to_string(l), "Rest");
        layer.AddState("Rest");
        layer.AddState("Busy");
        // Each layer listens to the parameter past the inline ones.
        AddIntStateRules(layer, "p" + std::to_string(params - 1 - l), {{10, "Busy"}});
    }
    ani.SetController(c);
    EXPECT_EQ(ani.layerCount(), layers);
    for (int p = 0; p < params; ++p) EXPECT_EQ(ani.GetInteger("p" + std::to_string(p)), p);
    // p4 keeps its starting value 4, so no rule of layer 1 holds and it rests between two busy
    // layers.
    ani.SetInteger("p5", 10);
    ani.SetInteger("p3", 10);
    engine.Step();
    EXPECT_EQ(ani.currentStateName(0), "Busy");
    EXPECT_EQ(ani.currentStateName(1), "Rest");
    EXPECT_EQ(ani.currentStateName(2), "Busy");
}

TEST_F(AnimatorTest, AnAnimatorAtRestStillFollowsEachChangeThatMovesIt) {
    // Once no rule holds, the rules are left unchecked until something they read changes.
    auto c = std::make_shared<AnimatorController>();
    c->name = "hound";
    c->AddParameter("state", AnimatorParameterType::Int);
    c->AddParameter("moving", AnimatorParameterType::Bool);
    c->AddParameter("pace", AnimatorParameterType::Float);
    c->AddParameter("jump", AnimatorParameterType::Trigger);
    auto& base = c->AddLayer("Base", "Idle");
    for (const char* name : {"Idle", "Run", "Walk", "Sprint", "Jump"}) base.AddState(name);
    base.AddState("Land", MakeClip("Land", 0.25f, AnimationWrapMode::Once));
    AddIntStateRules(base, "state", {{2, "Run"}});
    base.AddTransition("Idle", "Walk", {{"moving", AnimatorConditionMode::IfTrue, 0}});
    base.AddTransition("", "Sprint", {{"pace", AnimatorConditionMode::Greater, 0.5f}});
    base.AddTransition("", "Jump", {{"jump", AnimatorConditionMode::IfTrue, 0}});
    // Two frames play Land through and the third takes this rule, so the case that runs three
    // frames ends in Idle although no parameter has changed.
    base.AddTransition("Land", "Idle", {}, 1.0f);
    // A second layer reads a parameter of the first one, and the trigger it uses up.
    c->AddLayer("Tail", "Still").AddState("Still");
    c->layers[1].AddState("Wag");
    // A trigger that is not set reads as false, so the tail goes to Wag without any input. The two
    // tail rules can hold together: with moving true and jump unset, Still leads straight back to
    // Wag, so the SetBool case expects Still after exactly one frame.
    c->layers[1].AddTransition("Still", "Wag", {{"jump", AnimatorConditionMode::IfFalse, 0}});
    c->layers[1].AddTransition("Wag", "Still", {{"moving", AnimatorConditionMode::IfTrue, 0}});

    struct Case {
        const char* name;
        std::function<void(Animator&)> change;
        int frames;
        const char* state;
        const char* tail;
    } cases[] = {
        {"SetInteger", [](Animator& a) { a.SetInteger("state", 2); }, 1, "Run", "Wag"},
        {"the same value again", [](Animator& a) { a.SetInteger("state", 0); }, 1, "Idle", "Wag"},
        {"SetBool", [](Animator& a) { a.SetBool("moving", true); }, 1, "Walk", "Still"},
        {"SetFloat", [](Animator& a) { a.SetFloat("pace", 0.75f); }, 1, "Sprint", "Wag"},
        {"SetTrigger", [](Animator& a) { a.SetTrigger("jump"); }, 1, "Jump", "Wag"},
        {"Play into a state left on time", [](Animator& a) { a.Play("Land"); }, 3, "Idle", "Wag"},
        {"Play alone", [](Animator& a) { a.Play("Land"); }, 1, "Land", "Wag"},
        {"enabled again, the parameter kept",
         [](Animator& a) {
             // The value 2 is put to use in this step, so no parameter changes after the switch
             // off and on. Idle must still go to Run, which takes a fresh check of the rules once
             // enabled.
             a.SetInteger("state", 2);
             a.gameObject().engine().Step();
             a.SetEnabled(false);
             a.SetEnabled(true);  // back in the default state
         },
         1, "Run", "Wag"},
        {"the controller given again",
         [c](Animator& a) {
             a.SetController(c);
             a.SetInteger("state", 2);
         },
         1, "Run", "Wag"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Animator& hound = engine.NewObject("hound")->AddComponent<Animator>();
        hound.SetController(c);
        engine.RunFrames(3);  // at rest: Idle, and the tail wagging
        ASSERT_EQ(hound.currentStateName(1), "Wag");
        k.change(hound);
        engine.RunFrames(k.frames);
        EXPECT_EQ(hound.currentStateName(0), k.state);
        EXPECT_EQ(hound.currentStateName(1), k.tail);
    }
}

}  // namespace
}  // namespace vrpg
