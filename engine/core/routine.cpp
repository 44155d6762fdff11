/*
 * Connects co_await to the engine's scheduler. Each await_suspend finds the waiting routine's
 * state through its promise and tells the engine what it waits on; resuming is left to the engine.
 * The promise's state pointer must therefore be set before a routine reaches its first wait, and
 * an engine must be current.
 */
#include "engine/core/routine.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine_state.h"

namespace vrpg {

namespace {
RoutineState& StateOf(Routine::Handle h) { return *h.promise().state; }
}  // namespace

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown";
    try {
        // Rethrown only to read its message. Nothing leaves this function, so the coroutine goes
        // on to its final suspend and the exception never reaches whoever resumed it.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("routine ended by an exception: " + what);
}

bool Routine::await_suspend(Handle parent) {
    RoutineState& self = StateOf(parent);
    // Release hands the child's frame to the engine, so this object's destructor no longer frees
    // it.
    Engine::Current()->StartNested(self, Release());
    // StartNested ran the child to its first wait; if it already ended, carry straight on
    // (unless the child's work stopped this routine meanwhile).
    return Engine::Current()->WaitOf(self) == RoutineWait::Routine || self.stopped;
}

bool RoutineHandle::Running() const { return Engine::Current() && Engine::Current()->RoutineRunning(id); }

bool RoutineHandle::await_suspend(Routine::Handle waiter) const {
    Engine::Current()->AwaitRoutine(StateOf(waiter), id);
    return true;
}

void Seconds::await_suspend(Routine::Handle h) const {
    Engine& e = *Engine::Current();
    // Stored as a deadline: Seconds(1.5f) awaited at time 10 waits for 11.5.
    e.Suspend(StateOf(h), RoutineWait::Seconds, e.preciseTime() + seconds);
}

void SecondsRealtime::await_suspend(Routine::Handle h) const {
    Engine& e = *Engine::Current();
    e.Suspend(StateOf(h), RoutineWait::SecondsRealtime, e.preciseUnscaledTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Engine::Current()->Suspend(StateOf(h), RoutineWait::NextFrame);
}

void Until::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    s.condition = std::move(condition);
    Engine::Current()->Suspend(s, RoutineWait::Until);
}

void While::await_suspend(Routine::Handle h) {
    RoutineState& s = StateOf(h);
    s.condition = std::move(condition);
    Engine::Current()->Suspend(s, RoutineWait::While);
}

}  // namespace vrpg
