#pragma once
// The animal race in the village: the race keeper's screen on the hub (the window with the
// lanes and prizes, the race buttons and the result window) and, in the world, the hidden
// course with its four runners, barrel places, goal line and race camera.
#include "engine/core/prefab.h"
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class Manager_Racing;
class MoneyUIAnimation;

// `laneStart` is lane 0's start; the lanes lie side by side toward +z, the course runs to
// +x and back, and the goal line stands just after the start.
// Template `index` of the race's animals (6 the player's): its "Idle", "Run" and "Jump" clips,
// the jump's end event and the hit collider tagged "Alter" or "Bullet".
Prefab RaceAnimalPrefab(int index);
// The barrel: a root with the breakable part tagged "Barrel".
Prefab RaceBarrelPrefab();

Manager_Racing& BuildRaceCourse(GameObject& hub, MoneyUIAnimation& money, Vector3 laneStart);

}  // namespace vrpg
