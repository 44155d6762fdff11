#pragma once
// A collider's shape placed in the world, ready for overlap and ray tests.
//
// Spheres and capsules are both "round": every point within `radius` of the segment p0-p1
// (a sphere has p0 == p1). Boxes are oriented: a centre, three unit axes and half extents.
#include <cstdint>

#include "engine/math/vector.h"

namespace vrpg {

enum class ShapeKind : uint8_t { Round, Box };

struct WorldShape {
    ShapeKind kind = ShapeKind::Round;
    Vector3 p0, p1;    // round: segment ends
    float radius = 0;  // round
    Vector3 center;    // box centre (round: segment middle)
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box
    Vector3 half;      // box half extents along its axes
    Vector3 min, max;  // world-aligned bounds

    static WorldShape Round(Vector3 a, Vector3 b, float radius);
    static WorldShape Box(Vector3 center, const Vector3 axes[3], Vector3 half);
};

// What a collider's world shape is made of besides its object's world pose; physics keeps a
// shape while these and the pose's version stay as they were.
struct ShapeInputs {
    Vector3 center{}, size{};
    float radius = 0, height = 0;
    int direction = 0;
    uint32_t poseVersion = 0;
};
static_assert(sizeof(ShapeInputs) == 10 * 4, "compared bit for bit: no padding");

inline bool BoundsOverlap(const WorldShape& a, const WorldShape& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace vrpg
