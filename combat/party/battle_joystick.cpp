/*
 * The pointer handlers only place the stick and record a heading; the walking happens once per
 * frame in Update. OnDrag sets that heading and Update keeps applying it until OnPointerUp zeroes
 * it, so a finger held still keeps the hero running. The hero also needs isMove, which OnEndDrag
 * clears, and must not be blocked or in a special. While the hero is inactive, the same heading
 * moves the camera rig instead.
 */
#include "combat/party/battle_joystick.h"

#include "combat/health/battle_ally_state.h"
#include "combat/party/battle_player.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/rect_transform.h"

namespace vrpg {

namespace {

void Turn(Transform& body, Quaternion from, Vector3 direction) {
    body.SetRotation(Quaternion::Slerp(from, Quaternion::LookRotation(direction), Time::deltaTime() * 10));
}

}  // namespace

void BattleJoystick::OnPointerDown(PointerEventData& e) {
    if (!pad) return;
    pad->transform().SetPosition({e.position.x, e.position.y, pad->transform().position().z});
    pad->gameObject().SetActive(true);
}

void BattleJoystick::OnDrag(PointerEventData& e) {
    if (bPlayer) bPlayer->IsMoveProcess();
    if (!pad || !stick) return;
    Vector3 padAt = pad->transform().position();
    Vector3 offset{e.position.x - padAt.x, e.position.y - padAt.y, 0};
    // With a pad 200 wide the reach is 50: a finger 60 right and 80 up of the pad is clamped to
    // (30, 40) and gives the heading (0.6, 0, 0.8).
    float reach = pad->rect().width * 0.25f;
    offset = Vector3::ClampMagnitude(offset, reach);
    stick->transform().SetLocalPosition({offset.x, offset.y, stick->transform().localPosition().z});
    moveDirection = Vector3{offset.x, 0, offset.y}.normalized();
}

void BattleJoystick::OnEndDrag(PointerEventData&) {
    if (bPlayer) bPlayer->isMove = false;
}

void BattleJoystick::OnPointerUp(PointerEventData&) {
    if (stick) stick->transform().SetLocalPosition({0, 0, stick->transform().localPosition().z});
    if (pad) pad->gameObject().SetActive(false);
    moveDirection = Vector3::zero();
}

void BattleJoystick::Update() {
    if (isStop || !bPlayer) return;
    BattlePlayer& hero = *bPlayer;
    const bool moving = moveDirection.sqrMagnitude() > 0;
    if (!hero.gameObject().activeInHierarchy()) {
        // The hero is hidden: the camera rig walks in its place.
        GameObject* rig = FindWithTag(kCameraMovementTag);
        if (!rig || !moving) return;
        Turn(rig->transform(), hero.transform().rotation(), moveDirection);
        if (auto* agent = rig->GetComponent<NavMeshAgent>())
            agent->Move(moveDirection * (10 * Time::deltaTime()));
        return;
    }
    const BattleAllyState* state = hero.allyState.get();
    const bool blocked = state && (state->isDown || state->isDie || state->isShield);
    if (!hero.playerAgent || !hero.playerAgent->isActiveAndEnabled() || blocked || hero.isSpecial ||
        !hero.isMove)
        return;
    // A zero heading gives LookRotation nothing to face, so the hero keeps its last rotation.
    if (moving) Turn(hero.transform(), hero.transform().rotation(), moveDirection);
    // The heading has unit length, so the pace does not depend on how far the stick is pushed.
    hero.playerAgent->Move(moveDirection * (hero.speed * Time::deltaTime()));
}

}  // namespace vrpg
