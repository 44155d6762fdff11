#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_geometry.h"

namespace vrpg {

namespace {

// Each sub-step moves at most this share of the radius, so nothing thinner is jumped over.
constexpr float kSubStepShare = 0.5f;
constexpr int kResolvePasses = 4;
// A hair of clearance kept from every surface, so a resting capsule is not re-entering it.
constexpr float kSkin = 1e-3f;

// The closest point of a shape to p.
Vector3 ClosestOnShape(Vector3 p, const WorldShape& s) {
    return s.kind == ShapeKind::Box ? geometry::ClosestOnBox(p, s)
                                    : geometry::ClosestOnSegment(p, s.p0, s.p1);
}

struct Push {
    bool hit = false;
    Vector3 normal;  // out of the shape, toward the capsule
    float depth = 0;
};

// How far, and which way, the capsule (segment a-b, radius r) must move to leave the shape.
Push PushOut(Vector3 a, Vector3 b, float r, const WorldShape& s) {
    // The distance from a point moving along the segment to a convex shape is convex in the
    // segment parameter: a ternary search finds the deepest point.
    auto gap = [&](float t) {
        Vector3 p = Vector3::Lerp(a, b, t);
        return (p - ClosestOnShape(p, s)).sqrMagnitude();
    };
    float lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (gap(m1) <= gap(m2))
            hi = m2;
        else
            lo = m1;
    }
    Vector3 p = Vector3::Lerp(a, b, (lo + hi) / 2);
    Vector3 q = ClosestOnShape(p, s);
    float reach = r + (s.kind == ShapeKind::Round ? s.radius : 0);
    Vector3 d = p - q;
    float dist = d.magnitude();
    Push push;
    if (dist > 1e-6f) {
        if (dist >= reach) return push;
        push = {true, d / dist, reach - dist};
        return push;
    }
    if (s.kind == ShapeKind::Round) return {true, Vector3::up(), reach};
    // The segment runs through the box: leave by the nearest face.
    Vector3 local = p - s.center;
    const float half[3] = {s.half.x, s.half.y, s.half.z};
    float best = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        float along = Vector3::Dot(local, s.axes[i]);
        for (float sign : {1.0f, -1.0f}) {
            float depth = half[i] - sign * along + r;
            if (depth < best) {
                best = depth;
                push = {true, s.axes[i] * sign, depth};
            }
        }
    }
    return push;
}

uint8_t FlagOf(Vector3 normal, float groundCos) {
    if (normal.y >= groundCos) return CollisionBelow;
    if (normal.y <= -groundCos) return CollisionAbove;
    return CollisionSides;
}

}  // namespace

WorldShape CharacterController::ShapeAt(Vector3 position) const {
    const float r = std::max(0.0f, radius.get());
    const float halfLine = std::max(0.0f, height * 0.5f - r);
    Vector3 c = position + center;
    return WorldShape::Round(c - Vector3::up() * halfLine, c + Vector3::up() * halfLine, r);
}

WorldShape CharacterController::worldShape() const { return ShapeAt(transform().position()); }

ShapeInputs CharacterController::shapeInputs() const { return {center, {}, radius, height}; }

Vector3 CharacterController::Resolve(Vector3 position, uint8_t& flags) const {
    PhysicsWorld* world = gameObject().engine().FindService<PhysicsWorld>();
    if (!world) return position;
    const float groundCos = std::cos(slopeLimit * Mathf::Deg2Rad);
    for (int pass = 0; pass < kResolvePasses; ++pass) {
        WorldShape me = ShapeAt(position);
        bool moved = false;
        world->ForEachSolid(me, &gameObject(), [&](const WorldShape& other) {
            Push push = PushOut(me.p0, me.p1, me.radius, other);
            if (!push.hit) return;
            flags |= FlagOf(push.normal, groundCos);
            position += push.normal * (push.depth + kSkin);
            me = ShapeAt(position);
            moved = true;
        });
        if (!moved) break;
    }
    return position;
}

Vector3 CharacterController::Slide(Vector3 position, Vector3 motion, uint8_t& flags) const {
    float length = motion.magnitude();
    if (length < 1e-7f) return Resolve(position, flags);
    int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(1e-3f, radius * kSubStepShare))));
    Vector3 step = motion / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) position = Resolve(position + step, flags);
    return position;
}

uint8_t CharacterController::Move(Vector3 motion) {
    const Vector3 start = transform().position();
    uint8_t flags = CollisionNone;
    Vector3 flat{motion.x, 0, motion.z};
    Vector3 end = Slide(start, motion, flags);

    // Blocked while walking: try the same walk from `stepOffset` higher, then settle down again.
    if ((flags & CollisionSides) && stepOffset > 0 && flat.sqrMagnitude() > 1e-10f) {
        uint8_t stepFlags = CollisionNone;
        Vector3 up = Slide(start, Vector3::up() * stepOffset, stepFlags);
        if (!(stepFlags & CollisionAbove)) {
            uint8_t walkFlags = CollisionNone;
            Vector3 across = Slide(up, flat, walkFlags);
            uint8_t downFlags = CollisionNone;
            Vector3 down = Slide(across, Vector3::up() * (motion.y - (up.y - start.y)), downFlags);
            auto gained = [&](Vector3 p) { return Vector3{p.x - start.x, 0, p.z - start.z}.magnitude(); };
            if ((downFlags & CollisionBelow) && gained(down) > gained(end) + 1e-4f) {
                end = down;
                flags = static_cast<uint8_t>((walkFlags & ~CollisionBelow) | downFlags);
            }
        }
    }
    transform().SetPosition(end);
    flags_ = flags;
    grounded_ = (flags & CollisionBelow) != 0;
    float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : Vector3::zero();
    return flags;
}

}  // namespace vrpg
