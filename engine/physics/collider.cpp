/*
 * Turns each collider's settings and its object's transform into a world shape, and enters the
 * collider in the physics world or removes it as it is switched. PhysicsWorld keeps the shapes and
 * compares shapeInputs with the last ones to decide when worldShape must run again.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_tests.h"

namespace vrpg {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component3(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
Vector3 UnitAxis(int i) { return i == 0 ? Vector3::right() : (i == 1 ? Vector3::up() : Vector3::forward()); }

}  // namespace

Collider::~Collider() {
    if (world_) world_->Unregister(*this);
}

void Collider::OnEnable() { gameObject().engine().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
    // world_ is already null if the world dropped this collider itself on finding it inactive.
    if (world_) world_->Unregister(*this);
}

WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    Quaternion rot = t.rotation();
    Vector3 axes[3] = {rot * Vector3::right(), rot * Vector3::up(), rot * Vector3::forward()};
    return WorldShape::Box(t.TransformPoint(center), axes, Vector3::Scale(Abs(t.lossyScale()), size) * 0.5f);
}

WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    Vector3 s = Abs(t.lossyScale());
    Vector3 c = t.TransformPoint(center);
    return WorldShape::Round(c, c, std::fabs(radius.get()) * std::max({s.x, s.y, s.z}));
}

WorldShape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    int d = std::clamp(direction.get(), 0, 2);
    Vector3 s = Abs(t.lossyScale());
    float across = std::max(Component3(s, (d + 1) % 3), Component3(s, (d + 2) % 3));
    float r = std::fabs(radius.get()) * across;
    // Height 2, radius 0.5 and scale (1, 2, 1) along Y give r = 0.5 and halfLine = 2 * 2 * 0.5 -
    // 0.5 = 1.5; a scaled height under twice r gives 0, a sphere.
    float halfLine = std::max(0.0f, std::fabs(height.get()) * Component3(s, d) * 0.5f - r);
    Vector3 c = t.TransformPoint(center);
    Vector3 axis = t.rotation() * UnitAxis(d);
    return WorldShape::Round(c - axis * halfLine, c + axis * halfLine, r);
}

// A setting that worldShape reads must be listed here too, or writing it leaves the kept shape
// stale; the pose is added by ShapeOf as a version.
ShapeInputs BoxCollider::shapeInputs() const { return {center, size}; }

ShapeInputs SphereCollider::shapeInputs() const { return {center, {}, radius}; }

ShapeInputs CapsuleCollider::shapeInputs() const { return {center, {}, radius, height, direction}; }

bool CollidersOverlap(const Collider& a, const Collider& b) {
    return ShapesOverlap(a.worldShape(), b.worldShape());
}

}  // namespace vrpg
