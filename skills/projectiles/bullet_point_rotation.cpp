/*
 * Turns a boss's shot point every frame unless a ready skill has paused it.
 */
#include "skills/projectiles/bullet_point_rotation.h"

#include "combat/enemies/enemy_ai_boss.h"
#include "engine/core/engine.h"

namespace vrpg {

void BulletPointRotation::Update() {
    // isCheck allows one delayed StopRotation per pause; without it every frame of a ready skill
    // would queue another.
    if (eBoss && eBoss->isSkillOn && !isCheck) {
        isRotateStop = isCheck = true;
        Invoke(method::kStopRotation, 3);
    }
    if (!isRotateStop) transform().Rotate({0, -100 * speed * Time::deltaTime(), 0});
}

}  // namespace vrpg
