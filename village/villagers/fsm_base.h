#pragma once
// State machine base of the village characters that walk and talk: one state routine at a
// time, the one named after the current state, taken from the most derived class's method
// table (a subclass lists its state routines in RegisterMethods after the base's).
//
// Routine protocol for subclasses: do the entry work, then wait one frame at a time and at
// each resume end first if `_isNewState` is raised. A routine that picks a new state calls
// SetState and ends in the same step; the last SetState of a step wins.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "village/villagers/character_motion.h"

namespace vrpg {

class Animator;

class FSMBase : public Component {
    VRPG_COMPONENT(FSMBase)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kIdle, &FSMBase::Idle);
        t.Add(method::kCasting, &FSMBase::Casting);
        t.Add(method::kApplause, &FSMBase::Applause);
        t.Add(method::kRegret, &FSMBase::Regret);
    }

    CharacterMotion state = CharacterMotion::Idle;
    // The animator on the character's own object; its integer "state" mirrors `state`.
    Ref<Animator> _a;
    bool _isNewState = false;

    // Creation hook: caches the animator; subclasses call it first.
    void Awake() override;
    // Starts the main loop, then a fresh Idle; subclasses only call it.
    void OnEnable() override;

    void SetState(CharacterMotion newState);

    // Never ends while the object is switched on.
    Routine FSMMain();

    virtual Routine Idle();
    virtual Routine Casting();
    virtual Routine Applause();
    virtual Routine Regret();
};

}  // namespace vrpg
