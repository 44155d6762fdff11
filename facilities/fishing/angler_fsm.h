#pragma once
// The angler figure that stands in for the hero in fishing mode: a village character state
// machine whose fishing states follow the screen's flags and the ends of their clips.
#include <functional>
#include <string_view>

#include "core/scene/method_names.h"
#include "village/villagers/fsm_base.h"

namespace vrpg {

class Manager_Fishing;
class SoundClipManager;

class AnglerFSM : public FSMBase {
    VRPG_COMPONENT(AnglerFSM)
    static void RegisterMethods(MethodTable& t) {
        FSMBase::RegisterMethods(t);
        t.Add(method::kIdle, &AnglerFSM::Idle);
        t.Add(method::kFishingCasting, &AnglerFSM::FishingCasting);
        t.Add(method::kFishingIdle, &AnglerFSM::FishingIdle);
        t.Add(method::kFishingHooking, &AnglerFSM::FishingHooking);
        t.Add(method::kFishingPull, &AnglerFSM::FishingPull);
        t.Add(method::kFishingUntie, &AnglerFSM::FishingUntie);
        t.Add(method::kFishingFail, &AnglerFSM::FishingFail);
        t.Add(method::kFrameEvent_Casting, &AnglerFSM::FrameEvent_Casting);
        t.Add(method::kFrameEvent_CastingSound, &AnglerFSM::FrameEvent_CastingSound);
        t.Add(method::kFrameEvent_FailSound, &AnglerFSM::FrameEvent_FailSound);
    }
    // A clip counts as finished from this share of its length on.
    static constexpr float kClipDone = 0.99f;

    Ref<Manager_Fishing> fishing;  // used by the casting event
    bool isIdleStop = false;
    Ref<Manager_Fishing> fManager;  // used by the state routines
    Ref<SoundClipManager> sManager;

    void Awake() override;
    void OnEnable() override;

    Routine Idle() override;
    Routine FishingCasting();
    Routine FishingIdle();
    Routine FishingHooking();
    Routine FishingPull();
    Routine FishingUntie();
    Routine FishingFail();

    // The animator's base layer is in the state `aniName` and has played it through.
    bool EndAnimationDone(std::string_view aniName) const;
    void FrameEvent_Casting();
    void FrameEvent_CastingSound();
    void FrameEvent_FailSound();

  private:
    bool ReelHeld() const;
    // Waits a frame at a time until a new state is set from outside, or until `done` holds,
    // which moves on to `next`.
    Routine WaitThen(std::function<bool()> done, CharacterMotion next);
};

}  // namespace vrpg
