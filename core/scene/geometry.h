#pragma once
// Small geometry shared by fighters, shots, pick-ups and damage numbers.
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace vrpg {

// Bearing of a point given in a viewer's local frame, atan2(x, z) in degrees: inside when
// it lies within half the angle either side of straight ahead.
bool IsInAngleLocal(Vector3 localPosition, float angle);
// The same for a world point seen from a transform.
bool IsInAngle(const Transform& viewer, Vector3 worldPosition, float angle);

// A random point on the horizontal plane through `center`, at most `radius` away: a unit
// sphere direction with its height dropped, times a random real in [0, radius]. Points near
// the centre come up more often than on a uniform disc.
Vector3 RandomSpherInPoint(RandomStream& random, float radius, Vector3 center);

}  // namespace vrpg
