#pragma once
// Colliders: box, sphere and capsule volumes on an object, either solid or triggers.
//
// A collider takes part while it is enabled on an object active in the hierarchy. Its
// shape follows the object's world position, rotation and scale (scale per axis for boxes;
// spheres take the largest axis, capsules the largest of the two across their axis).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/world_shape.h"

namespace vrpg {

class PhysicsWorld;

namespace detail {
// Moves on with every write of a collider setting, in any engine.
inline uint32_t colliderSettingWrites = 0;
}  // namespace detail

// A setting that shapes a collider: it reads as its value, and writing it lets physics know
// that some collider may have changed shape, so that its next phase looks at every collider
// again rather than only at those that moved or switched. Settings are written when a scene
// is built, not frame by frame, so the frame itself reads none of a still collider.
template <class T>
class ColliderSetting {
  public:
    ColliderSetting(const T& value) : value_(value) {}  // NOLINT: reads and writes as a T
    ColliderSetting& operator=(const T& value) {
        value_ = value;
        ++detail::colliderSettingWrites;
        return *this;
    }
    operator const T&() const { return value_; }  // NOLINT
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_;
};

class Collider : public Component {
    VRPG_COMPONENT(Collider)
    ~Collider() override;

    ColliderSetting<bool> isTrigger = false;
    ColliderSetting<Vector3> center = Vector3{};  // in the object's own space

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
    ColliderSetting<Vector3> size = Vector3{1, 1, 1};
    WorldShape worldShape() const override;
    ShapeInputs shapeInputs() const override;
};

class SphereCollider : public Collider {
    VRPG_COMPONENT(SphereCollider)
    ColliderSetting<float> radius = 0.5f;
    WorldShape worldShape() const override;
    ShapeInputs shapeInputs() const override;
};

class CapsuleCollider : public Collider {
    VRPG_COMPONENT(CapsuleCollider)
    enum Axis { X = 0, Y = 1, Z = 2 };
    ColliderSetting<float> radius = 0.5f;
    ColliderSetting<float> height = 2.0f;  // end to end, caps included
    ColliderSetting<int> direction = static_cast<int>(Y);
    WorldShape worldShape() const override;
    ShapeInputs shapeInputs() const override;
};

// Whether two colliders' shapes overlap where they stand now, enabled or not.
bool CollidersOverlap(const Collider& a, const Collider& b);

}  // namespace vrpg
