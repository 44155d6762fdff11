/*
 * Turns touch events into a direction and walks the avatar with it. A press places and shows the
 * pad, the drag's start sets isMove, each drag event updates moveDirection, and the end of the
 * touch clears them. Movement reads both every frame, so the avatar keeps walking while the finger
 * rests and no new drag event comes.
 */
#include "core/scene/joystick.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace vrpg {

float Joystick::KnobReach() const {
    const RectTransform* rt = pad ? pad->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->rect().width * 0.25f : 0;
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (pad) {
        // Screen x and y come from the finger; the pad keeps its own depth.
        pad->transform().SetPosition({e.position.x, e.position.y, pad->transform().position().z});
        pad->SetActive(true);
    }
    if (player) player->SaleAdsWindowClose();
}

void Joystick::OnBeginDrag(PointerEventData&) {
    if (!player) return;
    player->isMove = true;
    if (player->isArrive) StartRoutine(ArriveOff());
}

void Joystick::OnDrag(PointerEventData& e) {
    if (!pad || !stick) return;
    Vector3 padAt = pad->transform().position();
    Vector3 offset{e.position.x - padAt.x, e.position.y - padAt.y, 0};
    // With a pad 200 wide the reach is 50, so a drag of (60, 80) is cut to (30, 40).
    offset = Vector3::ClampMagnitude(offset, KnobReach());
    Transform& knob = stick->transform();
    knob.SetLocalPosition(offset);
    Vector3 local = knob.localPosition();
    // Normalized, so the knob's distance does not change the speed: (30, 40) gives (-0.6, 0,
    // -0.8).
    moveDirection = Vector3{-local.x, 0, -local.y}.normalized();
}

void Joystick::OnEndDrag(PointerEventData&) {
    if (player) player->isMove = false;
}

void Joystick::OnPointerUp(PointerEventData&) {
    if (stick) stick->transform().SetLocalPosition(Vector3::zero());
    if (pad) pad->SetActive(false);
    moveDirection = Vector3::zero();
}

void Joystick::Movement() {
    JoystickAvatar* avatar = player.get();
    if (!avatar) return;
    if (!avatar->isMove) {
        avatar->AniIdle();
        return;
    }
    float dt = Time::deltaTime();
    // A zero vector has no direction to look along, so the avatar keeps its facing.
    if (moveDirection != Vector3::zero()) {
        Transform& t = avatar->transform();
        t.SetRotation(Quaternion::Slerp(t.rotation(), Quaternion::LookRotation(moveDirection), dt * 10));
    }
    if (NavMeshAgent* agent = avatar->playerAgent.get()) agent->Move(moveDirection * avatar->speed * dt);
    avatar->AniRun();
}

Routine Joystick::ArriveOff() {
    co_await Seconds(0.2f);
    // The avatar may have gone during the wait, so it is checked again.
    if (player) player->isArrive = false;
}

}  // namespace vrpg
