/*
 * Starts a ground marking's clip at its configured speed and schedules its removal, even when no
 * clip was found.
 */
#include "combat/enemies/warning_area_process.h"

#include "engine/animation/animation.h"
#include "engine/core/engine.h"

namespace vrpg {

namespace {

constexpr float kShownSeconds = 4;

}  // namespace

void WarningAreaProcess::Start() {
    if (!ani) ani = GetComponentInChildren<Animation>(true);
    if (ani)
        if (AnimationState* s = ani->State(aniName)) {
            s->speed = aniSpeed;
            ani->Play(aniName);
        }
    // Removal begins at the topmost parent, so anything this is placed under goes too.
    Destroy(&transform().root().gameObject(), kShownSeconds);
}

}  // namespace vrpg
