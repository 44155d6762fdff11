// Ray casts through the scene: nearest hit on the masked layers, triggers, reach, and the
// layer names behind the masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_tests.h"
#include "tests/support/collider_crowd.h"

namespace vrpg {
namespace {

// Layers of these tests only, on numbers the game leaves free.
constexpr int kWall = 29, kOther = 30;

// Four targets in a row along +z, each crossing the z axis. From the origin their surfaces come in
// the order ignored 0.5, near 2.5, glass 3.5, far 4.5, so the mask and the trigger setting alone
// decide which one a forward ray reports. The casts name no engine, so a scene has to exist before
// one is made.
struct RayScene {
    Engine engine;
    GameObject *far, *near, *glass, *ignored;
    RayScene() {
        Layers::Define(kWall, "TestWall");
        Layers::Define(kOther, "TestOther");
        far = Wall("far", 5, kWall);        // faces z = 4.5
        near = Wall("near", 3, kOther);     // faces z = 2.5, on the other layer
        ignored = Wall("ignored", 1, 2);    // "Ignore Raycast"
        glass = engine.NewObject("glass");  // a trigger on the wall layer, surface at z = 3.5
        glass->layer = kWall;
        glass->transform().SetLocalPosition({0, 0, 4});
        auto& s = glass->AddComponent<SphereCollider>();
        s.isTrigger = true;
    }
    // The box is 1 deep, so the face towards the origin lies 0.5 before the given z: a wall at 5
    // is hit at 4.5.
    GameObject* Wall(const char* name, float z, int layer) {
        GameObject* o = engine.NewObject(name);
        o->layer = layer;
        o->transform().SetLocalPosition({0, 0, z});
        o->AddComponent<BoxCollider>().size = {4, 4, 1};
        return o;
    }
};

// One cast and its expected outcome; the distance is compared only when a hit is expected.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    QueryTriggers triggers;
    const char* hitName;  // nullptr: no hit
    float distance;
};

TEST(Raycast, NearestHitOnTheMaskedLayersWithinReach) {
    const int wall = Layers::Bit(kWall), both = Layers::Bit(kWall) | Layers::Bit(kOther);
    const Vector3 o{}, fwd{0, 0, 1};
    const auto hit = QueryTriggers::Hit, ignore = QueryTriggers::Ignore;
    // Neighbouring rows differ in one respect, so a failure points at a single rule. Reach is
    // inclusive: 4.4 falls short of the face at 4.5, while 4.5 touches it. The direction {0, 0,
    // 10} still reports 4.5, so distance is in world units and not in multiples of the direction.
    // A ray starting at z = 5 is inside the far wall and does not hit it from within.
    const std::vector<RayCase> cases = {
        {"trigger in front of the wall is hit", o, fwd, 100, wall, hit, "glass", 3.5f},
        {"triggers left out", o, fwd, 100, wall, ignore, "far", 4.5f},
        {"nearer wall on a masked-out layer is passed", o, fwd, 100, wall, ignore, "far", 4.5f},
        {"both layers: the nearest", o, fwd, 100, both, hit, "near", 2.5f},
        {"default mask skips Ignore Raycast", o, fwd, 100, Physics::DefaultRaycastLayers, hit, "near", 2.5f},
        {"all layers include it", o, fwd, 100, Physics::AllLayers, hit, "ignored", 0.5f},
        {"too short", o, fwd, 4.4f, wall, ignore, nullptr, 0},
        {"just long enough", o, fwd, 4.5f, wall, ignore, "far", 4.5f},
        {"direction need not be unit length", o, {0, 0, 10}, 100, wall, ignore, "far", 4.5f},
        {"zero direction", o, {}, 100, Physics::AllLayers, hit, nullptr, 0},
        {"from inside the far wall: nothing behind", {0, 0, 5}, fwd, 100, wall, hit, nullptr, 0},
        {"looking away", o, {0, 0, -1}, 100, Physics::AllLayers, hit, nullptr, 0},
        {"empty mask", o, fwd, 100, 0, hit, nullptr, 0},
    };
    // One scene serves all the cases, since a cast changes nothing in it.
    RayScene s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, c.triggers);
        // Has to stop the test on a mismatch, because the lines below read both the hit and the
        // expected name.
        ASSERT_EQ(h.has_value(), c.hitName != nullptr);
        if (!h) continue;
        EXPECT_EQ(h->gameObject->name(), c.hitName);
        EXPECT_EQ(&h->collider->gameObject(), h->gameObject);
        EXPECT_EQ(h->transform, &h->gameObject->transform());
        EXPECT_NEAR(h->distance, c.distance, 1e-4f);
        // Adding the distance to z is enough because the rays expected to hit all run straight
        // along +z.
        EXPECT_NEAR(h->point.z, c.origin.z + c.distance, 1e-4f);
    }
}

TEST(Raycast, SwitchedOffAndInactiveCollidersAreNotHitAndMovedOnesAreHitWhereTheyAreNow) {
    RayScene s;
    const int both = Layers::Bit(kWall) | Layers::Bit(kOther);
    // The two ways of leaving the cast are both used: the near wall loses only its collider, the
    // glass its whole object. That leaves the far wall as the nearest on these layers.
    s.near->GetComponent<BoxCollider>()->SetEnabled(false);
    s.glass->SetActive(false);
    auto h = Physics::Raycast({}, {0, 0, 1}, 100, both);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->gameObject, s.far);
    // Moved during the frame, before any physics phase: the ray sees the new place.
    s.far->transform().SetLocalPosition({0, 0, 8});
    h = Physics::Raycast({}, {0, 0, 1}, 100, both);
    ASSERT_TRUE(h);
    // The centre is now at 8 and the face half a unit before it.
    EXPECT_NEAR(h->distance, 7.5f, 1e-4f);
    EXPECT_NEAR(h->normal.z, -1, 1e-5f);
}

// The nearest hit among every collider tested one by one, as the ray cast must find it.
std::optional<std::pair<const Collider*, float>> NearestOfAll(const std::vector<Collider*>& all,
                                                              Vector3 origin, Vector3 direction,
                                                              float reach) {
    // Stays empty until something is hit. The strict comparison below keeps the earlier collider
    // when two are equally far.
    std::optional<std::pair<const Collider*, float>> best;
    Vector3 dir = direction.normalized();
    for (const Collider* c : all) {
        // Leaves out colliders switched off themselves as well as those on inactive objects.
        if (!c->isActiveAndEnabled()) continue;
        RayShapeHit h;
        if (RayHitsShape(c->worldShape(), origin, dir, reach, h) && (!best || h.distance < best->second))
            best = {{c, h.distance}};
    }
    return best;
}

// Compares the world's own search with a plain walk over all colliders, for rays and for overlap
// probes. The comparisons come after the changes of a round and before its step, so an answer
// drawn from what the last physics phase saw would differ.
TEST(Raycast, RaysAndProbesMeetWhatTestingEveryColliderMeetsWhileACrowdChangesBetweenPhases) {
    testing::Crowd crowd;
    // Another name for the crowd's own list, so what is added or replaced through either is what
    // NearestOfAll walks.
    std::vector<Collider*>& all = crowd.colliders;
    int next = 0;
    for (; next < 150; ++next) all.push_back(&crowd.Add(next));
    GameObject* field = crowd.engine.NewObject("field");  // wider than the grid keeps in its cells
    auto& area = field->AddComponent<BoxCollider>();
    area.size = {80, 0.2f, 80};
    area.center = {0, -3, 0};
    all.push_back(&area);
    // One phase before the first round, so that the changes below meet a world that has already
    // taken in the crowd.
    crowd.engine.Step();
    RandomStream& rnd = crowd.engine.random();
    for (int round = 0; round < 60; ++round) {
        // Changes since the last phase: the cast must see them before the next one does.
        for (int k = 0; k < 12; ++k) {
            // Relies on the upper bound being left out, since size() itself would index past the
            // end.
            auto i = static_cast<size_t>(rnd.Range(0, static_cast<int>(all.size())));
            Collider* c = all[i];
            switch (rnd.Range(0, 6)) {
                case 0:
                    crowd.Walk(c->transform(), 6.0f);
                    break;
                case 1:
                    crowd.Grow(c->transform());
                    break;
                case 2:
                    c->SetEnabled(!c->enabled());
                    break;
                case 3:  // the old one is still there until the frame's end, but not hit
                    // The wide area is spared, so that a shape too large for the grid's cells is
                    // there in all rounds.
                    if (c != &area) crowd.Replace(i, next);
                    break;
                case 4:
                    all.push_back(&crowd.Add(next++));
                    break;
                default:
                    if (round % 10 == 0)
                        c->center = {rnd.Range(-2.0f, 2.0f), 0, 0};  // a setting, now and then
                    break;
            }
        }
        for (int r = 0; r < 20; ++r) {
            SCOPED_TRACE("round " + std::to_string(round) + " ray " + std::to_string(r));
            Vector3 origin{rnd.Range(-25.0f, 25.0f), rnd.Range(-2.0f, 2.0f), rnd.Range(-25.0f, 25.0f)};
            Vector3 direction{rnd.Range(-1.0f, 1.0f), rnd.Range(-0.2f, 0.2f), rnd.Range(-1.0f, 1.0f)};
            // Every fourth ray has no limit, the others reach between 1 and 25, so both unbounded
            // and short searches are compared.
            float reach = r % 4 == 0 ? Mathf::Infinity : rnd.Range(1.0f, 25.0f);
            auto want = NearestOfAll(all, origin, direction, reach);
            auto got = Physics::Raycast(origin, direction, reach, Physics::AllLayers);
            ASSERT_EQ(got.has_value(), want.has_value());
            if (got) {
                EXPECT_EQ(got->collider, want->first);
                // Equal to the last bit, not merely near: the cast has to arrive at the same
                // figure that RayHitsShape gives for the collider's current shape.
                EXPECT_EQ(got->distance, want->second);
            }
            // A probe meets every solid it overlaps, none twice.
            WorldShape probe = WorldShape::Round(origin, origin, rnd.Range(0.5f, 6.0f));
            std::vector<Vector3> met, wanted;
            // The callback receives a shape and not its collider, so the shapes are told apart by
            // the lowest corner of their bounds.
            crowd.engine.Service<PhysicsWorld>().ForEachSolid(
                probe, nullptr, [&](const WorldShape& s) { met.push_back(s.min); });
            for (const Collider* c : all)
                if (c->isActiveAndEnabled() && !c->isTrigger && ShapesOverlap(c->worldShape(), probe))
                    wanted.push_back(c->worldShape().min);
            // The two lists are gathered in different orders, so both are sorted before they are
            // compared.
            auto byX = [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); };
            std::sort(met.begin(), met.end(), byX);
            std::sort(wanted.begin(), wanted.end(), byX);
            // A solid met twice or missed shows up here as a different count, and equal sizes keep
            // the indexing below in range.
            ASSERT_EQ(met.size(), wanted.size());
            for (size_t i = 0; i < met.size(); ++i) EXPECT_EQ(met[i].x, wanted[i].x);
        }
        // Ends the round: colliders replaced in it leave at the end of this frame, and the next
        // round's changes start from a fresh phase.
        crowd.engine.Step();
    }
}

TEST(Layers, NamesAndNumbersAndMasks) {
    // Opened before the first definition, so that the warning and error counts cover all the calls
    // below.
    LogCapture log;
    ASSERT_TRUE(Layers::Define(kWall, "TestWall"));
    ASSERT_TRUE(Layers::Define(kOther, "TestOther"));
    EXPECT_EQ(LayerMask::NameToLayer("TestWall"), kWall);
    EXPECT_EQ(LayerMask::LayerToName(kOther), "TestOther");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::GetMask("TestWall", "TestOther"), (1 << kWall) | (1 << kOther));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // An unknown name adds nothing, says so, and gives -1; its "bit" masks nothing.
    EXPECT_EQ(LayerMask::GetMask("TestWall", "NoSuchLayer"), 1 << kWall);
    EXPECT_TRUE(log.Contains("NoSuchLayer"));
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::Bit(-1), 0);
    // Layer numbers run from 0 to 31, one per bit of the mask. Shifting a 32-bit int by 32 is
    // undefined in C++, so out of range numbers have to be answered with 0 before any shift.
    EXPECT_EQ(Layers::Bit(32), 0);
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    // Bad numbers are refused; renaming moves the name.
    EXPECT_FALSE(Layers::Define(32, "TooHigh"));
    EXPECT_FALSE(Layers::Define(3, ""));
    // One error for each refused call: the number 32 and the empty name.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    // The name exists on 29 already. Defining it on 28 moves it, so 29 is left without a name.
    ASSERT_TRUE(Layers::Define(28, "TestWall"));
    EXPECT_EQ(LayerMask::NameToLayer("TestWall"), 28);
    EXPECT_EQ(LayerMask::LayerToName(kWall), "");
    // Layer names are not tied to an engine and outlast this test, so the name goes back to the
    // number the other tests use.
    Layers::Define(kWall, "TestWall");
}

}  // namespace
}  // namespace vrpg
