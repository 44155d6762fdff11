/*
 * Looks the clip's state up once in Start, so changing aniSpeed later has no effect on it.
 */
#include "core/scene/anmation_speed_edit.h"

#include "engine/core/log.h"

namespace vrpg {

void AnmationSpeedEdit::Start() {
    AnimationState* state = ani ? (*ani)[aniName] : nullptr;
    if (!state) {
        Log::Warning("AnmationSpeedEdit on " + gameObject().name() + ": no clip named " + aniName);
        return;
    }
    state->speed = aniSpeed;
}

}  // namespace vrpg
