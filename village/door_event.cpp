/*
 * Handlers for the gate clip's events, each acting on one linked object and doing nothing when
 * that link is empty. Start looks up the sound manager, so the sound event stays silent before
 * then.
 */
#include "village/door_event.h"

#include "core/shell/sound_clip_manager.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_obstacle.h"

namespace vrpg {

void DoorEvent::Start() {
    if (GameObject* o = Find("SoundManager")) sManager = o->GetComponent<SoundClipManager>();
}

void DoorEvent::FrameEvent_Door() {
    if (NavMeshObstacle* o = nMesh.get()) o->SetEnabled(false);
}

void DoorEvent::FrameEvent_GateFxOn() {
    if (GameObject* fx = gateFx.get()) fx->SetActive(true);
}

void DoorEvent::FrameEvent_DoorOpenSound() {
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kOpenSound);
}

}  // namespace vrpg
