/*
 * Casts one ray per frame from its own object to the player and turns the result into flags on a
 * HideObstacle. The first blocked frame stores the obstacle and sets its isColl; later blocked
 * frames return early. The first clear frame goes to Restore, which sets isCheck on it.
 */
#include "core/scene/obstacle_check.h"

#include "core/scene/hide_obstacle.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace vrpg {

void ObstacleCheck::Awake() {
    if (!isRacing) _player = FindWithTag(kPlayerTag);
    hideObject = LayerMask::NameToLayer("Except");
}

void ObstacleCheck::Update() {
    GameObject* player = _player.get();
    if (!player) return;
    const Vector3 eye = transform().position();
    auto hit =
        Physics::Raycast(eye, player->transform().position() - eye, kRayLength, Layers::Bit(hideObject));
    if (hit && !hit->gameObject->CompareTag("Door")) {
        if (isFirstColl) return;
        // Scenery on the layer without the component is passed over with the view kept as is.
        HideObstacle* obstacle = hit->gameObject->GetComponentInParent<HideObstacle>();
        if (!obstacle) return;
        isFirstColl = true;
        a = obstacle;
        obstacle->isColl = true;
        isFinishColl = true;
        return;
    }
    Restore();
}

// Runs on every clear frame, so isFinishColl lets one release through per stored obstacle.
void ObstacleCheck::Restore() {
    if (!isFinishColl) return;
    isFirstColl = false;
    isFinishColl = false;
    if (HideObstacle* obstacle = a.get()) obstacle->isCheck = true;
}

}  // namespace vrpg
