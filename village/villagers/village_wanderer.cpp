/*
 * Moves a character between waypoints and opens its talks. Update checks the avatar's distance
 * every frame, while the Idle and Walk routines hand over to each other through SetState. The two
 * sides meet in isTalkToPlayer, which turns the character to the avatar and holds back walking.
 */
#include "village/villagers/village_wanderer.h"

#include "core/scene/move_utill.h"
#include "engine/core/engine.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"

namespace vrpg {

void VillageWanderer::Start() {
    FirstPositionSelection();
    SceneStarted();
}

void VillageWanderer::FirstPositionSelection() {
    positionNumber = Random::Range(0, kWayPointCount);
    // An unset waypoint leaves the character where it stands.
    if (GameObject* point = wayPoints[positionNumber].get())
        transform().SetPosition(point->transform().position());
}

void VillageWanderer::Update() {
    VillagePlayer* avatar = Avatar();
    if (!avatar) return;
    playerDistance = Vector3::Distance(avatar->transform().position(), transform().position());
    if (playerDistance < kTalkDistance) {
        if (isTalkToPlayer) {
            MoveUtill::RotateToDir(transform(), avatar->transform(), 720);
            if (UI_NpcStateWindow* windows = npcStateWindow.get()) {
                windows->ShowNpcStateWindow(npcID);
                windows->ShowNpcTrafficWindow(npcID);
            }
        }
        // An occupied list, a running talk or a target on the avatar each block a new talk.
        if (CompareTag(TalkTag()) && PartnerListEmpty(*avatar) && !avatar->isTalk && !avatar->target) {
            JoinPartnerList(*avatar);
            avatar->JoinTalk(*this);
            TalkStarted();
        }
    }
    // Runs out of range too, so a line can be taken down after the avatar has left.
    AfterTalkStep(*avatar);
}

Routine VillageWanderer::Idle() {
    runTime = 0;
    for (;;) {
        co_await NextFrame();
        // Checked right after each wait, so a replaced state does no more work.
        if (_isNewState) co_return;
        runTime += Time::deltaTime();
        if (runTime > restTime) {
            // While talking the character rests again and again in place.
            if (!isTalkToPlayer) SetState(CharacterMotion::Walk);
            co_return;
        }
    }
}

Routine VillageWanderer::Walk() {
    if (!isTalkToPlayer) positionNumber = Random::Range(0, kWayPointCount);
    _target = wayPoints[positionNumber];
    for (;;) {
        co_await NextFrame();
        if (_isNewState) co_return;
        GameObject* point = _target.get();
        // A missing waypoint gives 0, which counts as arrived and leads to Idle instead of looping
        // forever.
        const float left =
            point ? MoveUtill::MoveFrame02(transform(), point->transform(), moveSpeed, turnSpeed) : 0;
        // A talk cuts the walk short before the waypoint is reached.
        if (left <= 0 || isTalkToPlayer) {
            SetState(CharacterMotion::Idle);
            co_return;
        }
    }
}

}  // namespace vrpg
