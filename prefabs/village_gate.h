#pragma once
// The village gate: its opening clip "Open_Door" (whose events clear the way, play the
// opening sound and show the gate effect), the closed gate's navigation obstacle, and the
// gate effect "GateFx" beyond it, hidden until the gate opens.
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class DoorEvent;
class GameObject;

struct VillageGate {
    GameObject* gate = nullptr;
    Animation* ani = nullptr;
    DoorEvent* events = nullptr;
    GameObject* gateFx = nullptr;
};

// The gate at `at`; the effect lies `fxDepth` units further along -z, out of the village.
VillageGate BuildVillageGate(Vector3 at, float fxDepth = 2.5f);

}  // namespace vrpg
