#pragma once
// Colliders: box, sphere and capsule volumes on an object, either solid or triggers.
//
// A collider takes part while it is enabled on an object active in the hierarchy. Its
// shape follows the object's world position, rotation and scale (scale per axis for boxes;
// spheres take the largest axis, capsules the largest of the two across their axis).
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/world_shape.h"

namespace vrpg {

class PhysicsWorld;

class Collider : public Component {
    VRPG_COMPONENT(Collider)
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center{};  // in the object's own space

    // The shape where it stands now.
    virtual WorldShape worldShape() const = 0;
    virtual ShapeInputs shapeInputs() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
};

class BoxCollider : public Collider {
    VRPG_COMPONENT(BoxCollider)
    Vector3 size{1, 1, 1};
    WorldShape worldShape() const override;
    ShapeInputs shapeInputs() const override;
};

class SphereCollider : public Collider {
    VRPG_COMPONENT(SphereCollider)
    float radius = 0.5f;
    WorldShape worldShape() const override;
    ShapeInputs shapeInputs() const override;
};

class CapsuleCollider : public Collider {
    VRPG_COMPONENT(CapsuleCollider)
    enum Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2;  // end to end, caps included
    int direction = Y;
    WorldShape worldShape() const override;
    ShapeInputs shapeInputs() const override;
};

// Whether two colliders' shapes overlap where they stand now, enabled or not.
bool CollidersOverlap(const Collider& a, const Collider& b);

}  // namespace vrpg
