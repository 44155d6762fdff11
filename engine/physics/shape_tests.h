#pragma once
// Overlap and ray tests between world shapes. Touching counts as overlapping.
#include "engine/math/vector.h"
#include "engine/physics/world_shape.h"

namespace vrpg {

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

struct RayShapeHit {
    float distance = 0;
    Vector3 normal;
};
// First point where a ray (unit direction) enters the shape within maxDistance. A ray that
// starts inside a shape does not hit it, so a camera inside a volume still sees past it.
bool RayHitsShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  RayShapeHit& hit);

}  // namespace vrpg
