#include "stages/follow_object.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"

namespace vrpg {

void FollowObject::Start() {
    if (GameObject* player = FindWithTag(kPlayerTag)) bplayer = player;
    if (isBipRootFollow) target = FindWithTag(isPvp ? "PVPBipRoot" : "BipRoot");
}

void FollowObject::Update() {
    // The hero may be gone (or not yet placed); the body then stays as it is.
    GameObject* player = FindWithTag(kPlayerTag);
    if (!player || !target) return;
    bplayer = player;
    transform().SetPosition(target->transform().position());
    distance = Vector3::Distance(transform().position(), player->transform().position());
    if (!isDefence) target->SetActive(distance < hideRange);
}

}  // namespace vrpg
