// Collider shapes in the world: overlaps between every pair of kinds and ray entry points,
// with the object's position, rotation and scale applied.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape_tests.h"

namespace vrpg {
namespace {

using Make = std::function<Collider&(Engine&)>;

// The object gets no parent, so the local position, rotation and scale given here are also its
// world ones.
GameObject& Place(Engine& e, Vector3 pos, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
    GameObject* o = e.NewObject("shape");
    o->transform().SetLocalPosition(pos);
    o->transform().SetLocalRotation(Quaternion::Euler(euler));
    o->transform().SetLocalScale(scale);
    return *o;
}
Make Box(Vector3 pos, Vector3 size, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
    // Everything is captured by value: the maker is stored in a case table and called later, when
    // the parameters of this function are long gone.
    return [=](Engine& e) -> Collider& {
        auto& c = Place(e, pos, euler, scale).AddComponent<BoxCollider>();
        c.size = size;
        return c;
    };
}
// The radius is in local units. With scale {2, 1, 1} a radius of 0.5 reaches 1.0 along x, enough
// to meet another 0.5 sphere 1.4 away, which it would miss unscaled.
Make Sphere(Vector3 pos, float r, Vector3 scale = {1, 1, 1}) {
    return [=](Engine& e) -> Collider& {
        auto& c = Place(e, pos, {}, scale).AddComponent<SphereCollider>();
        c.radius = r;
        return c;
    };
}
// Direction 0, 1 or 2 lays the axis along x, y or z. The height includes both caps: radius 0.5 and
// height 4 leave a core segment reaching 1.5 either way from the centre, and the tips at 2.
Make Capsule(Vector3 pos, float r, float h, int dir, Vector3 euler = {}) {
    return [=](Engine& e) -> Collider& {
        auto& c = Place(e, pos, euler).AddComponent<CapsuleCollider>();
        c.radius = r;
        c.height = h;
        c.direction = dir;
        return c;
    };
}

// Holds makers rather than colliders, so that the table can be built before any engine exists.
struct OverlapCase {
    const char* name;
    Make a, b;
    bool overlap;
};

TEST(ColliderShapes, OverlapBetweenEveryPairOfKinds) {
    const Vector3 two{2, 2, 2};
    // Most numbers sit just to one side of contact. The sphere at {1.3, 1.3} is 0.3 * 1.414 = 0.42
    // from the box corner at {1, 1}, within its radius of 0.5; at {1.4, 1.4} it is 0.57 away,
    // though the bounds still overlap. Two boxes turned alike and set 1.3 apart on x and z are
    // 1.84 apart across their faces, less than the 2 their half sizes add up to; at 1.5 they are
    // 2.12 apart.
    const std::vector<OverlapCase> cases = {
        {"spheres touching", Sphere({0, 0, 0}, 0.5f), Sphere({1, 0, 0}, 0.5f), true},
        {"spheres apart", Sphere({0, 0, 0}, 0.5f), Sphere({1.01f, 0, 0}, 0.5f), false},
        {"sphere at a box corner", Box({}, two), Sphere({1.3f, 1.3f, 0}, 0.5f), true},
        {"sphere off a box corner, bounds overlapping", Box({}, two), Sphere({1.4f, 1.4f, 0}, 0.5f), false},
        {"sphere at a turned box's corner", Box({}, two, {0, 45, 0}), Sphere({1.8f, 0, 0}, 0.5f), true},
        {"sphere off a turned box's face", Box({}, two, {0, 45, 0}), Sphere({1.3f, 0, 1.3f}, 0.5f), false},
        {"sphere over a capsule's cap", Capsule({}, 0.5f, 4, 1), Sphere({0, 2.4f, 0}, 0.5f), true},
        {"sphere beside a capsule", Capsule({}, 0.5f, 4, 1), Sphere({1.1f, 0, 0}, 0.5f), false},
        {"capsule along x reaches", Capsule({}, 0.5f, 4, 0), Sphere({1.9f, 0, 0}, 0.5f), true},
        {"capsule along y does not", Capsule({}, 0.5f, 4, 1), Sphere({1.9f, 0, 0}, 0.5f), false},
        {"crossing capsules close", Capsule({}, 0.5f, 4, 0), Capsule({0, 0.9f, 0}, 0.5f, 4, 2), true},
        {"crossing capsules apart", Capsule({}, 0.5f, 4, 0), Capsule({0, 1.1f, 0}, 0.5f, 4, 2), false},
        {"capsule lying on a box", Box({}, two), Capsule({0, 1.4f, 0}, 0.5f, 4, 0), true},
        {"capsule above a box", Box({}, two), Capsule({0, 1.6f, 0}, 0.5f, 4, 0), false},
        // Only the middle of the capsule comes near the corner; its ends are far off.
        {"slanted capsule past a box edge", Box({}, two), Capsule({1.3f, 0, 1.3f}, 0.5f, 4, 0, {0, 45, 0}),
         true},
        {"slanted capsule clear of a box edge", Box({}, two),
         Capsule({1.6f, 0, 1.6f}, 0.5f, 4, 0, {0, 45, 0}), false},
        {"turned boxes face to face", Box({}, two, {0, 45, 0}), Box({1.3f, 0, 1.3f}, two, {0, 45, 0}), true},
        {"turned boxes apart, bounds overlapping", Box({}, two, {0, 45, 0}),
         Box({1.5f, 0, 1.5f}, two, {0, 45, 0}), false},
        {"box turned against an upright one", Box({}, two), Box({2.3f, 0, 0}, two, {0, 45, 0}), true},
        {"scaled sphere", Sphere({}, 0.5f, {2, 1, 1}), Sphere({1.4f, 0, 0}, 0.5f), true},
        {"box stretched along x", Box({}, {1, 1, 1}, {}, {4, 1, 1}), Sphere({2.4f, 0, 0}, 0.5f), true},
        {"box stretched along x, not z", Box({}, {1, 1, 1}, {}, {4, 1, 1}), Sphere({0, 0, 1.1f}, 0.5f),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so that shapes of earlier cases never share a world with
        // this pair.
        Engine engine;
        Collider& a = c.a(engine);
        Collider& b = c.b(engine);
        EXPECT_EQ(CollidersOverlap(a, b), c.overlap);
        // The answer may not depend on the order of the arguments, so a mixed pair is asked as box
        // and sphere and also as sphere and box.
        EXPECT_EQ(CollidersOverlap(b, a), c.overlap);
    }
}

TEST(ColliderShapes, CentreOffsetTurnsAndScalesWithTheObjectAndItsParent) {
    Engine engine;
    GameObject* parent = engine.NewObject("parent");
    parent->transform().SetLocalScale({2, 2, 2});
    parent->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = engine.NewObject("child", &parent->transform());
    auto& box = child->AddComponent<BoxCollider>();
    box.center = {1, 0, 0};
    box.size = {1, 1, 1};
    WorldShape s = box.worldShape();
    // Local +x turned 90 degrees about y points to world -z; the parent's scale doubles it.
    EXPECT_NEAR(s.center.x, 0, 1e-5f);
    EXPECT_NEAR(s.center.z, -2, 1e-5f);
    // Half of size 1, doubled by the parent's scale; the child has no scale of its own.
    EXPECT_NEAR(s.half.x, 1, 1e-5f);
    // The bounds are in world axes. A quarter turn keeps the cube aligned with them, so they stay
    // 2 wide; a turn of 45 degrees would widen them to 2.83.
    EXPECT_NEAR(s.max.z - s.min.z, 2, 1e-4f);
}

struct RayCase {
    const char* name;
    Make shape;
    Vector3 origin, direction;
    float distance;  // < 0: no hit
    // A zero normal means that it is not compared.
    Vector3 normal;
};

TEST(ColliderShapes, RaysEnterEachKindAtItsSurfaceAndMissFromInside) {
    const Vector3 fwd{0, 0, 1};
    // The cap case strikes 0.3 above the centre of the upper cap at y = 1.5, so the surface lies
    // sqrt(0.25 - 0.09) = 0.4 before the axis: distance 9.6, normal {0, 0.6, -0.8}. The turned box
    // shows an edge to the ray, where two faces meet and neither normal is the one right answer,
    // so its normal is left zero.
    const std::vector<RayCase> cases = {
        {"sphere", Sphere({0, 0, 10}, 1), {}, fwd, 9, {0, 0, -1}},
        {"capsule body", Capsule({0, 0, 10}, 0.5f, 4, 1), {}, fwd, 9.5f, {0, 0, -1}},
        {"capsule cap", Capsule({0, 0, 10}, 0.5f, 4, 1), {0, 1.8f, 0}, fwd, 9.6f, {0, 0.6f, -0.8f}},
        {"box face", Box({0, 0, 10}, {2, 2, 2}), {}, fwd, 9, {0, 0, -1}},
        {"turned box corner", Box({0, 0, 10}, {2, 2, 2}, {0, 45, 0}), {}, fwd, 10 - 1.4142136f, {}},
        {"box from the side", Box({0, 0, 10}, {2, 2, 2}), {5, 0, 10}, {-1, 0, 0}, 4, {1, 0, 0}},
        {"pointing away", Sphere({0, 0, 10}, 1), {}, {0, 0, -1}, -1, {}},
        {"passing by", Capsule({0, 0, 10}, 0.5f, 4, 1), {0.6f, 0, 0}, fwd, -1, {}},
        {"from inside a sphere", Sphere({0, 0, 0}, 1), {}, fwd, -1, {}},
        {"from inside a box", Box({0, 0, 0}, {2, 2, 2}), {}, fwd, -1, {}},
        {"from inside a capsule", Capsule({0, 0, 0}, 0.5f, 4, 1), {0, 1, 0}, fwd, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Collider& col = c.shape(engine);
        RayShapeHit hit;
        // The direction is made unit length first, so that the distance comes back in world units.
        bool found = RayHitsShape(col.worldShape(), c.origin, c.direction.normalized(), 100, hit);
        ASSERT_EQ(found, c.distance >= 0);
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        if (c.normal.sqrMagnitude() > 0) {
            EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
            EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
            EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace vrpg
