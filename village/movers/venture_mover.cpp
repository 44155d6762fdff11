/*
 * Plays a departure once `isMove` is set, then readies the prop for the next one. Update runs the
 * clip and any forward motion every frame, while `isCheck` makes the sound and the timed
 * HideObject start once per departure. The subclasses supply times, speed, sound and rest pose,
 * and their resets must call the base one, which clears `isMove`.
 */
#include "village/movers/venture_mover.h"

#include "core/shell/sound_clip_manager.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/engine.h"
#include "engine/math/quaternion.h"

namespace vrpg {

namespace {
constexpr int kShipSound = 6, kCarriageSound = 5;
constexpr float kCarriageSoundSeconds = 12;
}  // namespace

void VentureMover::Awake() {
    if (GameObject* o = Find("SoundManager")) sManager = o->GetComponent<SoundClipManager>();
    ResetPosition();
}

void VentureMover::PlayClip(const char* clip) {
    // A clip already playing is left alone; Update asks every frame and would otherwise keep
    // restarting it.
    if (Animation* a = ani.get(); a && !a->IsPlaying(clip)) a->Play(clip);
}

void VentureMover::Update() {
    if (!isMove) {
        PlayClip("Idle");
        return;
    }
    PlayClip("Run");
    const Departure d = departure();
    // The ship's speed of 0 skips this; the carriage covers about 2 * 15 = 30 units before it
    // hides.
    if (d.speed > 0)
        transform().SetPosition(transform().position() +
                                transform().forward() * (d.speed * Time::deltaTime()));
    if (!isCheck) {
        isCheck = true;
        if (SoundClipManager* s = sManager.get()) PlayDepartureSound(*s);
        Invoke(method::kHideObject, d.hideAfter);
    }
}

void VentureMover::ResetPosition() { isMove = false; }

void VentureMover::HideObject() {
    gameObject().SetActive(false);
    // Without this the next departure would play no sound and never be hidden.
    isCheck = false;
    ResetPosition();
}

void ShipMove::Awake() {
    if (Animation* a = ani.get()) {
        if (AnimationState* s = a->State("Idle")) s->speed = 0.5f;
        if (AnimationState* s = a->State("Run")) s->speed = 0.3f;
    }
    // The base Awake calls the ship's own ResetPosition, which also starts "Idle".
    VentureMover::Awake();
}

void ShipMove::ResetPosition() {
    if (GameObject* root = shipRoot.get()) {
        root->transform().SetLocalPosition({0, 0.4f, 0});
        root->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    }
    VentureMover::ResetPosition();
    if (Animation* a = ani.get()) a->Play("Idle");
}

void ShipMove::PlayDepartureSound(SoundClipManager& sound) { sound.SFXPlayer(kShipSound); }

void CarriageMove::ResetPosition() {
    transform().SetLocalPosition(kRestPosition);
    transform().SetRotation(Quaternion::Euler(0, -90, 0));
    VentureMover::ResetPosition();
}

void CarriageMove::PlayDepartureSound(SoundClipManager& sound) {
    sound.SFXPlayerLoof(kCarriageSound, kCarriageSoundSeconds);
}

}  // namespace vrpg
