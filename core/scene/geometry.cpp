/*
 * Angle tests and random points that work on the ground plane and ignore height.
 */
#include "core/scene/geometry.h"

#include "engine/math/mathf.h"

namespace vrpg {

bool IsInAngleLocal(Vector3 localPosition, float angle) {
    // 57.29578 turns radians into degrees. Point (1, 0, 2) has a bearing of about 26.6, inside an
    // angle of 90 but outside 50.
    float bearing = Mathf::Atan2(localPosition.x, localPosition.z) * 57.29578f;
    return -angle / 2 <= bearing && bearing <= angle / 2;
}

bool IsInAngle(const Transform& viewer, Vector3 worldPosition, float angle) {
    return IsInAngleLocal(viewer.InverseTransformPoint(worldPosition), angle);
}

Vector3 RandomSpherInPoint(RandomStream& random, float radius, Vector3 center) {
    Vector3 direction = random.OnUnitSphere();
    direction.y = 0;
    return direction * random.Range(0.0f, radius) + center;
}

}  // namespace vrpg
