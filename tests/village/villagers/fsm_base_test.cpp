// The villagers' state machine: entry work order, restarts, the last change of a step.
#include "village/villagers/fsm_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/method_names.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

// Records every routine entry and resume; a step may ask for state changes.
class ProbeFSM : public FSMBase {
    VRPG_COMPONENT(ProbeFSM)
    static void RegisterMethods(MethodTable& t) {
        // The base registers its methods first, then the probe adds its own under the names of
        // their states. Walk and DialogA are not virtual, so the table is how the state loop
        // reaches them; Idle is an override and needs no entry here.
        FSMBase::RegisterMethods(t);
        t.Add(method::kWalk, &ProbeFSM::Walk);
        t.Add(method::kDialogA, &ProbeFSM::DialogA);
    }
    std::vector<std::string> log;
    // Changes the Idle routine asks for at its next resume, in order.
    std::vector<CharacterMotion> idleAsks;
    // Switches Walk to a routine that finishes without waiting for a frame.
    bool walkNeverWaits = false;

    Routine Idle() override { return Step("Idle", true); }
    Routine Walk() {
        if (walkNeverWaits) return Instant("Walk");
        return Step("Walk", false);
    }
    Routine DialogA() { return Step("DialogA", false); }

  private:
    // The name is taken by value because the coroutine outlives the call, and a reference to the
    // caller's temporary would dangle. Everything before the first NextFrame runs at entry; after
    // that each resume checks _isNewState first and ends if a change is pending.
    Routine Step(std::string name, bool asks) {
        log.push_back(name + ".entry");
        for (;;) {
            co_await NextFrame();
            if (_isNewState) {
                log.push_back(name + ".ends");
                co_return;
            }
            log.push_back(name + ".resume");
            if (asks && !idleAsks.empty()) {
                // All requested changes are made within one resume, so each overwrites the one
                // before. The list is then emptied, or the next Idle would ask again. This path
                // returns without logging ".ends".
                for (CharacterMotion m : idleAsks) SetState(m);
                idleAsks.clear();
                co_return;
            }
        }
    }
    Routine Instant(std::string name) {
        log.push_back(name + ".entry");
        // Asks for Walk again before returning, so each run orders the next one. The loop itself
        // must wait a frame between them.
        SetState(CharacterMotion::Walk);
        co_return;
    }
};

struct FSMBaseTest : ::testing::Test {
    Engine engine;
    ProbeFSM& Make(CharacterMotion startState) {
        GameObject* o = engine.NewObject("villager");
        // The object stays inactive while it is put together, so the animator and the start state
        // are in place when activation starts the state loop.
        o->SetActive(false);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("state", AnimatorParameterType::Int);
        controller->AddLayer("Base", "Idle").AddState("Idle");
        o->AddComponent<Animator>().SetController(controller);
        ProbeFSM& f = o->AddComponent<ProbeFSM>();
        f.state = startState;
        o->SetActive(true);
        return f;
    }
    using Log = std::vector<std::string>;
};

TEST_F(FSMBaseTest, EnablingRunsTheCurrentStatesEntryAtOnceThenAFreshIdle) {
    ProbeFSM& f = Make(CharacterMotion::Walk);
    // The loop starts first, so the current state's entry runs inside the enable.
    EXPECT_EQ(f.log, (Log{"Walk.entry"}));
    // Enabling first runs the entry of the state it finds and then asks for Idle, which is why
    // Walk was entered although the state already reads Idle. The flag stays up until the loop has
    // moved on.
    EXPECT_EQ(f.state, CharacterMotion::Idle);
    EXPECT_TRUE(f._isNewState);
    engine.Step();
    // Walk sees the change at its first resume; Idle's entry follows in the same frame.
    EXPECT_EQ(f.log, (Log{"Walk.entry", "Walk.ends", "Idle.entry"}));
    EXPECT_FALSE(f._isNewState);
    engine.Step();
    EXPECT_EQ(f.log.back(), "Idle.resume");
}

TEST_F(FSMBaseTest, SettingTheSameStateRestartsItsRoutineFromTheEntry) {
    ProbeFSM& f = Make(CharacterMotion::Idle);
    // Two frames bring the machine past its start-up restart into a waiting Idle, so the cleared
    // log holds only what the test causes.
    engine.RunFrames(2);
    f.log.clear();
    f.SetState(CharacterMotion::Idle);
    engine.Step();
    EXPECT_EQ(f.log, (Log{"Idle.ends", "Idle.entry"}));
}

TEST_F(FSMBaseTest, EveryChangeIsWrittenToTheAnimatorEvenWithoutANewValue) {
    ProbeFSM& f = Make(CharacterMotion::Idle);
    Animator& a = *f.gameObject().GetComponent<Animator>();
    f.SetState(CharacterMotion::DialogB);
    EXPECT_EQ(a.GetInteger("state"), 4);
    // Puts a foreign value in the animator behind the machine's back. Setting DialogB a second
    // time must write 4 again, which a shortcut for an unchanged state would skip.
    a.SetInteger("state", 9);
    f.SetState(CharacterMotion::DialogB);
    EXPECT_EQ(a.GetInteger("state"), 4);
}

TEST_F(FSMBaseTest, TheLastChangeOfAStepDecidesTheNextState) {
    ProbeFSM& f = Make(CharacterMotion::Idle);
    engine.RunFrames(2);
    f.log.clear();
    f.idleAsks = {CharacterMotion::Walk, CharacterMotion::DialogA};
    engine.Step();
    EXPECT_EQ(f.state, CharacterMotion::DialogA);
    EXPECT_EQ(f.gameObject().GetComponent<Animator>()->GetInteger("state"), 3);
    // Walk was asked for first but leaves no entry: the loop reads the state only after the Idle
    // routine has returned.
    EXPECT_EQ(f.log, (Log{"Idle.resume", "DialogA.entry"}));
}

TEST_F(FSMBaseTest, SwitchingOffStopsTheLoopAndSwitchingOnBeginsWithAFreshIdle) {
    ProbeFSM& f = Make(CharacterMotion::Idle);
    engine.Step();
    f.SetState(CharacterMotion::Walk);
    engine.Step();
    ASSERT_EQ(f.log.back(), "Walk.entry");
    f.gameObject().SetActive(false);
    f.log.clear();
    engine.RunFrames(3);
    EXPECT_TRUE(f.log.empty());
    EXPECT_EQ(f.state, CharacterMotion::Walk);  // kept while off
    f.gameObject().SetActive(true);
    engine.Step();
    // The kept Walk state gets a new entry on enabling, and the fresh Idle follows a step later,
    // as at the first enable.
    EXPECT_EQ(f.log, (Log{"Walk.entry", "Walk.ends", "Idle.entry"}));
}

TEST_F(FSMBaseTest, StatesWithoutARoutineOrThatNeverWaitDoNotHangTheFrame) {
    ProbeFSM& f = Make(CharacterMotion::Idle);
    engine.Step();
    {
        LogCapture capture;
        f.SetState(CharacterMotion::Attack01);  // a battle state: no village routine
        engine.RunFrames(5);
        // Five frames in a state without a routine give one warning, not one a frame.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    }
    f.log.clear();
    f.SetState(CharacterMotion::Idle);
    engine.Step();
    // No ".ends" comes before the entry, because no routine was running that could see the change.
    EXPECT_EQ(f.log, (Log{"Idle.entry"}));

    f.walkNeverWaits = true;
    f.SetState(CharacterMotion::Walk);
    f.log.clear();
    engine.RunFrames(3);  // one restart a frame, not an endless loop
    // The first frame ends Idle and enters Walk; the other two frames add one Walk entry each.
    EXPECT_EQ(f.log, (Log{"Idle.ends", "Walk.entry", "Walk.entry", "Walk.entry"}));
}

}  // namespace
}  // namespace vrpg
