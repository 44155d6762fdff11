#pragma once
// The magicmon pen of the village: the eight magicmons the shop can sell, each roaming the
// pen's five waypoints and seeking the food the shop drops; the shop shows the ones owned.
#include "engine/core/prefab.h"
#include "engine/math/vector.h"

namespace vrpg {

class Manager_Pet;

// The pen's waypoints stand on a circle of this radius round its centre.
inline constexpr float kMagicmonPenRadius = 5;

void BuildMagicmonPen(Manager_Pet& shop, Vector3 center);

// The food the shop drops: found by its tag, eaten when a magicmon touches it.
Prefab MagicmonFoodPrefab();

}  // namespace vrpg
