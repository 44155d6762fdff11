/*
 * Builds the village gate with its obstacle, opening clip and door component, and returns the
 * pieces for the caller to link further.
 */
#include "prefabs/village_gate.h"

#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "village/door_event.h"

namespace vrpg {

VillageGate BuildVillageGate(Vector3 at, float fxDepth) {
    VillageGate g;
    g.gate = NewObject("VillageGate");
    g.gate->transform().SetPosition(at);
    auto& obstacle = g.gate->AddComponent<NavMeshObstacle>();
    obstacle.size = {6, 3, 1};
    g.ani = &g.gate->AddComponent<Animation>();
    g.ani->playAutomatically = false;
    // The events run in order within the 1.5 s clip: sound, door, then effect.
    g.ani->AddClip(MakeClip(DoorEvent::kOpenClip, 1.5f, AnimationWrapMode::Once,
                            {{0.2f, method::kFrameEvent_DoorOpenSound, {}},
                             {0.8f, method::kFrameEvent_Door, {}},
                             {1.2f, method::kFrameEvent_GateFxOn, {}}}));
    g.events = &g.gate->AddComponent<DoorEvent>();
    g.events->nMesh = &obstacle;
    // The effect is a separate root object, so it does not follow the gate if that is moved later.
    g.gateFx = NewObject("GateFx");
    // A positive depth shifts the effect towards negative z: a gate at z 10 with depth 2 puts it
    // at z 8.
    g.gateFx->transform().SetPosition(at + Vector3(0, 0, -fxDepth));
    g.events->gateFx = g.gateFx;
    return g;
}

}  // namespace vrpg
