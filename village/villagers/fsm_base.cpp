/*
 * Runs a character as a chain of state routines. SetState records the wanted state, raises a flag
 * and feeds the animator; the running routine sees the flag and ends, and FSMMain looks up the
 * next one by name. A change therefore takes effect once the current routine gives way, not inside
 * SetState.
 */
#include "village/villagers/fsm_base.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

void FSMBase::Awake() { _a = GetComponent<Animator>(); }

void FSMBase::OnEnable() {
    StartRoutine(FSMMain());
    SetState(CharacterMotion::Idle);
}

void FSMBase::SetState(CharacterMotion newState) {
    _isNewState = true;
    state = newState;
    if (Animator* a = _a.get()) a->SetInteger("state", static_cast<int>(newState));
}

Routine FSMBase::FSMMain() {
    for (;;) {
        // Lowered before the state is read, so a SetState made during the routine raises it again
        // and its state is picked up on the next pass.
        _isNewState = false;
        std::string_view name = CharacterMotionName(state);
        const MethodTable::Entry* entry = name.empty() ? nullptr : methods().Find(name);
        if (!entry || !entry->routine) {
            // A state this character cannot play: stand still until somebody sets another.
            Log::Warning(std::string(typeName()) + " on " + gameObject().name() +
                         " has no routine for state " + std::to_string(static_cast<int>(state)));
            co_await Until([this] { return _isNewState; });
            continue;
        }
        const int64_t startedIn = Time::frameCount();
        co_await entry->routine(*this, {});
        // A state routine that never waited must not spin the loop within one frame.
        if (Time::frameCount() == startedIn) co_await NextFrame();
    }
}

// These base routines last one frame; if no new state was set, FSMMain starts the same one again.
Routine FSMBase::Idle() { co_await NextFrame(); }
Routine FSMBase::Casting() { co_await NextFrame(); }
Routine FSMBase::Applause() { co_await NextFrame(); }
Routine FSMBase::Regret() { co_await NextFrame(); }

}  // namespace vrpg
