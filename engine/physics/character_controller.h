#pragma once
// A character controller: an upright capsule moved by Move(motion) with collide-and-slide
// against the solid (non-trigger) colliders of other objects. The move stops at a surface and
// slides along it; a ledge no higher than `stepOffset` is stepped onto while walking. It is a
// collider itself, so triggers hear it like any capsule.
#include <cstdint>

#include "engine/physics/collider.h"

namespace vrpg {

enum CollisionFlags : uint8_t {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4,
};

class CharacterController : public Collider {
    VRPG_COMPONENT(CharacterController)

    ColliderSetting<float> radius = 0.5f;
    ColliderSetting<float> height = 2.0f;  // end to end, caps included
    float stepOffset = 0.3f;
    // A surface whose normal leans less than this from straight up is ground.
    float slopeLimit = 45;

    // Moves by `motion` (world units, not scaled by time) as far as the solids allow, sliding
    // along what it meets. Returns where it touched during the move.
    uint8_t Move(Vector3 motion);
    // Whether the last Move ended touching ground below.
    bool isGrounded() const { return grounded_; }
    // The distance the last Move actually covered, per second of that frame.
    Vector3 velocity() const { return velocity_; }
    uint8_t collisionFlags() const { return flags_; }

    WorldShape worldShape() const override;
    ShapeInputs shapeInputs() const override;

  private:
    WorldShape ShapeAt(Vector3 position) const;
    // Pushes the capsule at `position` out of every solid it overlaps; ORs in the sides it met.
    Vector3 Resolve(Vector3 position, uint8_t& flags) const;
    Vector3 Slide(Vector3 position, Vector3 motion, uint8_t& flags) const;

    bool grounded_ = false;
    Vector3 velocity_{};
    uint8_t flags_ = CollisionNone;
};

}  // namespace vrpg
