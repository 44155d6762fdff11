/*
 * Plays the door clip when a collider with the NPC tag enters, and ignores other colliders or an
 * unset animation.
 */
#include "village/door_ani_control.h"

#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"

namespace vrpg {

void DoorAniControl::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kNpcTag)) return;
    if (Animation* a = ani.get()) a->Play(kDoorClip);
}

}  // namespace vrpg
