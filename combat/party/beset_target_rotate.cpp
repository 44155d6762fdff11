/*
 * Follows the hero's position and swings the target object back and forth on a timer.
 */
#include "combat/party/beset_target_rotate.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"

namespace vrpg {

void BesetTargetRotate::Start() { bplayer = FindWithTag(kPlayerTag); }

void BesetTargetRotate::Update() {
    if (bplayer) transform().SetPosition(bplayer->transform().position());
    coolTime += Time::deltaTime();
    if (coolTime >= maxTime) {
        coolTime = 0;
        isChangeDir = !isChangeDir;
    }
    // With the defaults this is 0.5 x 100 = 50 per second, so about 500 in one direction before
    // the timer flips it.
    const float turn = RotationSpeed * Time::deltaTime() * static_cast<float>(Dumping);
    if (magicmonRotationTarget)
        magicmonRotationTarget->transform().Rotate(Vector3(0, isChangeDir ? -turn : turn, 0), false);
}

}  // namespace vrpg
