#pragma once
// The traps and doors a stage's ground may hold, built in place: cannons, gears, rolling
// logs, lava pools, stone throwers, key doors with their key and lever doors with their
// three levers.
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;

GameObject& PlaceCannon(Vector3 at);
GameObject& PlaceGear(Vector3 at);
GameObject& PlaceRollingLog(Vector3 at);
GameObject& PlaceLava(Vector3 at);
GameObject& PlaceStoneThrower(Vector3 at);
// The door across the way at `at`, its key at `key`.
GameObject& PlaceKeyDoor(Vector3 at, Vector3 key);
// The door at `at` and its levers 0, 1 and 2 at the three points.
GameObject& PlaceLeverDoor(Vector3 at, const Vector3 (&levers)[3]);

}  // namespace vrpg
