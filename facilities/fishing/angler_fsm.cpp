/*
 * Plays out the angler's part of a cast as one routine per state, each waiting frame by frame for
 * its clip to end and for a flag to agree. Manager_Fishing sets isIdleStop and then the state; the
 * casting, hooking, pull and untie routines move on only while that flag is true, the fail routine
 * only while it is false. Frame events show the bobber and line and play the sounds.
 */
#include "facilities/fishing/angler_fsm.h"

#include "core/shell/sound_clip_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/ui/set_shown.h"
#include "facilities/fishing/bobber_process.h"
#include "facilities/fishing/manager_fishing.h"

namespace vrpg {

namespace {
constexpr int kCastingSound = 20, kFailSound = 21;
}  // namespace

void AnglerFSM::Awake() {
    FSMBase::Awake();
    sManager = SceneSoundPlayer();
}

void AnglerFSM::OnEnable() { FSMBase::OnEnable(); }

bool AnglerFSM::ReelHeld() const {
    const Manager_Fishing* screen = fManager.get();
    return screen && screen->isTentionPlus;
}

// The name is checked along with the time, so the finished clip of a previous state does not count
// as the end of this one.
bool AnglerFSM::EndAnimationDone(std::string_view aniName) const {
    const Animator* a = _a.get();
    if (!a) return false;
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return info.IsName(aniName) && info.normalizedTime >= kClipDone;
}

// An outside state change is tested before `done`, so it wins when both happen in one frame.
// `done` is taken by value because it must outlive the caller's expression across the waits.
Routine AnglerFSM::WaitThen(std::function<bool()> done, CharacterMotion next) {
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        if (done()) {
            SetState(next);
            co_return;
        }
    }
}

Routine AnglerFSM::Idle() {
    for (;;) {
        if (isIdleStop) co_return;
        co_await NextFrame();
        if (_isNewState) co_return;
    }
}

Routine AnglerFSM::FishingCasting() {
    co_await WaitThen([this] { return EndAnimationDone("FishingCasting") && isIdleStop; },
                      CharacterMotion::FishingIdle);
}

Routine AnglerFSM::FishingIdle() {
    co_await Until([this] { return _isNewState; });
}

Routine AnglerFSM::FishingHooking() {
    co_await WaitThen([this] { return EndAnimationDone("FishingHooking") && isIdleStop; },
                      CharacterMotion::FishingPull);
}

// Pull and untie hand over to each other: releasing the reel leads to untie, holding it leads back
// to pull, in both cases only after the current clip has played through.
Routine AnglerFSM::FishingPull() {
    co_await WaitThen([this] { return EndAnimationDone("FishingPull") && isIdleStop && !ReelHeld(); },
                      CharacterMotion::FishingUntie);
}

Routine AnglerFSM::FishingUntie() {
    co_await WaitThen([this] { return EndAnimationDone("FishingUntie") && isIdleStop && ReelHeld(); },
                      CharacterMotion::FishingPull);
}

Routine AnglerFSM::FishingFail() {
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        // LoseCast clears isIdleStop before setting this state; without that the routine would
        // keep waiting here. The screen is reset before the angler returns to idle.
        if (EndAnimationDone("FishingFail") && !isIdleStop) {
            if (Manager_Fishing* screen = fManager.get()) screen->FishingInitialization();
            SetState(CharacterMotion::Idle);
            co_return;
        }
    }
}

void AnglerFSM::FrameEvent_Casting() {
    Manager_Fishing* screen = fishing.get();
    if (!screen) return;
    if (BobberProcess* b = screen->bobber.get()) b->gameObject().SetActive(true);
    SetShown(screen->fishingLine, true);
}

void AnglerFSM::FrameEvent_CastingSound() {
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kCastingSound);
}

void AnglerFSM::FrameEvent_FailSound() {
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kFailSound);
}

}  // namespace vrpg
