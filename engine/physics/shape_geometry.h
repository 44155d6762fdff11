/*
 * Returns squared distances where it measures, so callers can compare them with a squared radius
 * and skip the square root, as the round and box tests do.
 */
#pragma once
// Closest-point helpers behind the overlap and ray tests.
#include "engine/math/vector.h"
#include "engine/physics/world_shape.h"

namespace vrpg::geometry {

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b);
float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
Vector3 ClosestOnBox(Vector3 p, const WorldShape& box);
float PointBoxSqrDistance(Vector3 p, const WorldShape& box);
float SegmentBoxSqrDistance(Vector3 a, Vector3 b, const WorldShape& box);
bool BoxesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace vrpg::geometry
