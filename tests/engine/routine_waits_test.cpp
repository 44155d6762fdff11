// Routine waits and stops in the cases a slip would get wrong: stopping by name stops that
// name only, the realtime wait ignores the time scale both ways, a while-wait holds while its
// condition is true, the waiter of a stopped routine goes on, and a stopped caller's callee stops.
#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

class Walker : public Component {
    VRPG_COMPONENT(Walker)
    static void RegisterMethods(MethodTable& t) {
        // StartRoutine and StopRoutine find a routine by these strings, so a routine started by
        // name needs an entry here.
        t.Add("StepA", &Walker::StepA);
        t.Add("StepB", &Walker::StepB);
    }
    int a = 0, b = 0;
    bool busy = true;
    // -1 means the realtime wait has not finished; a test that waits again has to set it back
    // first.
    float realtimeAt = -1;
    int whileDone = 0, waiterDone = 0, calleeSteps = 0, callerDone = 0;
    RoutineHandle watched;

    Routine StepA() {
        for (;;) {
            ++a;
            co_await NextFrame();
        }
    }
    Routine StepB() {
        for (;;) {
            ++b;
            co_await NextFrame();
        }
    }
    Routine Realtime(float s) {
        co_await SecondsRealtime(s);
        realtimeAt = Time::unscaledTime();
    }
    Routine HoldWhileBusy() {
        co_await While([this] { return busy; });
        ++whileDone;
    }
    Routine Waiter() {
        // The handle is read when this routine runs, so watched has to be set before Waiter is
        // started.
        co_await watched;
        ++waiterDone;
    }
    Routine Callee() {
        for (;;) {
            ++calleeSteps;
            co_await NextFrame();
        }
    }
    Routine Caller() {
        co_await Callee();
        ++callerDone;
    }
};

struct RoutineWaits : ::testing::Test {
    Engine engine;
    Walker& w = engine.NewObject("w")->AddComponent<Walker>();
};

TEST_F(RoutineWaits, StoppingByNameStopsOnlyThatName) {
    w.StartRoutine("StepA");
    w.StartRoutine("StepA");
    w.StartRoutine("StepB");
    engine.Step();
    // Starting runs each routine up to its first wait, so after one step a is 4 (two routines, two
    // passes) and b is 2. From here a has to stay at 4 while b reaches 7.
    w.StopRoutine("StepA");
    const int a = w.a, b = w.b;
    engine.RunFrames(5);
    EXPECT_EQ(w.a, a) << "both routines started as StepA stop";
    EXPECT_EQ(w.b, b + 5) << "StepB runs on";
}

TEST_F(RoutineWaits, TheRealtimeWaitCountsUnscaledSecondsAtAnyTimeScale) {
    const float step = engine.frameStep();
    // On scaled time, a scale of 0 would never finish the wait, 0.25 would take four times as long
    // and 4 would end it in a quarter of the frames.
    for (float scale : {0.0f, 0.25f, 4.0f}) {
        SCOPED_TRACE(scale);
        engine.SetTimeScale(scale);
        w.realtimeAt = -1;
        const float start = Time::unscaledTime();
        w.StartRoutine(w.Realtime(0.5f));
        // Still waiting after 28 frames and done within 32 brackets the half second from both
        // sides, so ending early fails as surely as ending late.
        engine.RunFrames(28);
        EXPECT_EQ(w.realtimeAt, -1);
        engine.RunFrames(4);
        EXPECT_NEAR(w.realtimeAt - start, 0.5f, 1.5f * step);
    }
}

TEST_F(RoutineWaits, AWhileWaitHoldsWhileItsConditionIsTrue) {
    w.StartRoutine(w.HoldWhileBusy());
    engine.RunFrames(10);
    EXPECT_EQ(w.whileDone, 0);
    w.busy = false;
    // The condition is asked again during this step, and the routine goes on within the same step.
    engine.Step();
    EXPECT_EQ(w.whileDone, 1);
}

TEST_F(RoutineWaits, TheWaiterOfAStoppedRoutineGoesOnAndAStoppedCallersCalleeStops) {
    w.watched = w.StartRoutine("StepA");
    w.StartRoutine(w.Waiter());
    // StepA never ends by itself, so the waiter can only go on once the watched routine is
    // stopped.
    engine.RunFrames(3);
    EXPECT_EQ(w.waiterDone, 0);
    w.StopRoutine(w.watched);
    engine.RunFrames(2);
    EXPECT_EQ(w.waiterDone, 1);

    RoutineHandle caller = w.StartRoutine(w.Caller());
    engine.RunFrames(3);
    const int steps = w.calleeSteps;
    // Shows that the callee really ran; otherwise an unchanged count after the stop would prove
    // nothing.
    EXPECT_GT(steps, 0);
    // Only the caller's handle is stopped. The callee has to stop with it, and the line after the
    // caller's co_await must not run.
    w.StopRoutine(caller);
    engine.RunFrames(3);
    EXPECT_EQ(w.calleeSteps, steps) << "the nested routine stopped with its caller";
    EXPECT_EQ(w.callerDone, 0);
}

}  // namespace
}  // namespace vrpg
