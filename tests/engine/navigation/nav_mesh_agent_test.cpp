// Navigation agents on the flat plane: arrival, remaining distance, turning, stopping and
// the manual moves.
#include "engine/navigation/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_world.h"

namespace vrpg {
namespace {

// One frame at 60 frames a second. The expected positions are built on it, so they hold only while
// the engine steps at this length: at speed 6 one frame covers 6 / 60 = 0.1 units.
constexpr float kDt = 1.0f / 60.0f;

// A fresh engine with one walker, so that no path, area or time scale carries over from one case
// to the next. The speed of 6 is the base of most distances below: half a second covers 3 units, a
// second 6.
struct AgentScene {
    Engine engine;
    // Plain pointers to what the engine member creates; nothing here deletes them, and they are of
    // use only as long as this struct lives.
    GameObject* o;
    NavMeshAgent* agent;
    explicit AgentScene(Vector3 start = {}) {
        o = engine.NewObject("walker");
        o->transform().SetLocalPosition(start);
        agent = &o->AddComponent<NavMeshAgent>();
        agent->speed = 6;
    }
    Vector3 pos() const { return o->transform().position(); }
    float yaw() const { return o->transform().eulerAngles().y; }
};

struct ArrivalCase {
    const char* name;
    float speed, stoppingDistance, acceleration;
    Vector3 target;
    float seconds;
    float minX, maxX;  // where it stands afterwards
};

TEST(NavMeshAgent, ArrivesWithinStoppingDistanceOnItsOwnPlane) {
    // The x range is wider where whole frames decide the stop. A stopping distance of 1 allows 9
    // to 9.1. Gathering speed over 30 frames has a slack of 6 x (1/60)² x 30 = 0.05, so 0.75 to
    // 0.80 passes.
    const std::vector<ArrivalCase> cases = {
        {"lands on the point", 6, 0, Mathf::Infinity, {10, 3, 0}, 3, 10, 10},
        // Stops the first frame it is within the stopping distance: at most one step inside.
        {"stops short", 6, 1, Mathf::Infinity, {10, 0, 0}, 3, 9, 9 + 6 * kDt},
        {"already close enough: stays", 6, 2, Mathf::Infinity, {1.5f, 0, 0}, 1, 0, 0},
        {"half way after the time for half", 5, 0, Mathf::Infinity, {10, 0, 0}, 1, 5 - 1e-3f, 5 + 1e-3f},
        // From rest at 6 u/s²: 0.5 s gives 0.5 x 6 x 0.5² (plus one frame's discreteness).
        {"gathers speed", 6, 0, 6, {10, 0, 0}, 0.5f, 0.75f, 0.75f + 6 * kDt * kDt * 30},
        {"speed 0 stays", 0, 0, Mathf::Infinity, {10, 0, 0}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AgentScene s({0, 2, 0});
        s.agent->speed = c.speed;
        s.agent->stoppingDistance = c.stoppingDistance;
        s.agent->acceleration = c.acceleration;
        ASSERT_TRUE(s.agent->SetDestination(c.target));
        s.engine.RunSeconds(c.seconds);
        EXPECT_GE(s.pos().x, c.minX);
        EXPECT_LE(s.pos().x, c.maxX);
        EXPECT_EQ(s.pos().y, 2);  // the plane is the agent's own height
        // The path outlives arrival, and is there even when the agent had no need to set off. Code
        // that waits for an arrival has to look at remainingDistance, not at hasPath.
        EXPECT_TRUE(s.agent->hasPath());
        EXPECT_FALSE(s.agent->pathPending());
    }
}

TEST(NavMeshAgent, RemainingDistanceIsValidAtOnceAndZeroWithoutAPath) {
    AgentScene s({1, 0, 1});
    EXPECT_EQ(s.agent->remainingDistance(), 0);
    EXPECT_FALSE(s.agent->hasPath());
    s.agent->SetDestination({4, 7, 5});
    // From (1, 1) to (4, 5) on the plane is 3 across and 4 along, hence 5. It is read before any
    // frame has run, so SetDestination itself must make it valid.
    EXPECT_FLOAT_EQ(s.agent->remainingDistance(), 5);  // flat: the height is ignored
    // The target's height of 7 is replaced by the agent's own, 0.
    EXPECT_EQ(s.agent->destination(), (Vector3{4, 0, 5}));
    s.engine.RunSeconds(0.5f);
    // Half a second at speed 6 takes 3 off the 5. The further second would cover 6, more than is
    // left, so the agent ends exactly on the point with no speed.
    EXPECT_NEAR(s.agent->remainingDistance(), 2, 1e-3f);
    s.engine.RunSeconds(1);
    EXPECT_EQ(s.agent->remainingDistance(), 0);
    EXPECT_EQ(s.agent->velocity(), Vector3{});
    s.agent->ResetPath();
    EXPECT_FALSE(s.agent->hasPath());
    EXPECT_EQ(s.agent->remainingDistance(), 0);
    // Without a path the destination reads as the place where the agent stands.
    EXPECT_EQ(s.agent->destination(), s.pos());
}

TEST(NavMeshAgent, TurnsTowardItsWayAtAngularSpeed) {
    struct Case {
        const char* name;
        float angularSpeed;
        bool updateRotation;
        float seconds, yaw;
    };
    // The target lies at yaw 90. At 90 degrees a second, half a second gives 45, and two seconds
    // would give 180 if the turn did not end at the target yaw.
    const std::vector<Case> cases = {
        {"quarter of the way round", 90, true, 0.5f, 45},
        {"all the way, then holds", 90, true, 2, 90},
        {"no turning speed", 0, true, 1, 0},
        {"rotation not updated", 720, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AgentScene s;
        // Slow, with a target 100 units off, so that the agent is still walking in the longest
        // case and keeps a direction to turn to.
        s.agent->speed = 1;
        s.agent->angularSpeed = c.angularSpeed;
        s.agent->updateRotation = c.updateRotation;
        s.agent->SetDestination({100, 0, 0});  // to the right of its forward axis
        s.engine.RunSeconds(c.seconds);
        EXPECT_NEAR(s.yaw(), c.yaw, 0.05f);
        // It walks the straight line whichever way it faces.
        EXPECT_NEAR(s.pos().z, 0, 1e-5f);
        EXPECT_GT(s.pos().x, 0);
    }
}

TEST(NavMeshAgent, IsStoppedHaltsOnThePathAndResumeGoesOn) {
    AgentScene s;
    s.agent->SetDestination({12, 0, 0});
    s.engine.RunSeconds(1);
    s.agent->Stop();
    Vector3 at = s.pos();
    s.engine.RunSeconds(1);
    // Exact equality: a stopped agent must not creep, not even by a rounding error.
    EXPECT_EQ(s.pos(), at);
    EXPECT_EQ(s.agent->velocity(), Vector3{});
    EXPECT_TRUE(s.agent->hasPath());
    // One second of walking used 6 of the 12 units, and the second spent stopped used none.
    EXPECT_NEAR(s.agent->remainingDistance(), 6, 1e-3f);
    s.agent->Resume();
    s.engine.Step();
    // Full speed is back in the first frame after Resume.
    EXPECT_NEAR(s.agent->velocity().x, 6, 1e-3f);
    s.engine.RunSeconds(1);
    // The single step and the full second together would cover 6.1 units, but only 6 are left, so
    // the agent lands on the point.
    EXPECT_EQ(s.pos(), (Vector3{12, 0, 0}));
}

TEST(NavMeshAgent, WarpMoveAndTransformMovesByCode) {
    AgentScene s;
    s.agent->SetDestination({10, 0, 0});
    ASSERT_TRUE(s.agent->Warp({3, 1, 3}));
    // Unlike SetDestination, Warp takes the height of its argument: the agent now stands on the
    // plane y = 1. It also drops the path it had.
    EXPECT_EQ(s.pos(), (Vector3{3, 1, 3}));
    EXPECT_FALSE(s.agent->hasPath());

    // Move takes effect at once, flat, path or none, stopped or not.
    s.agent->isStopped = true;
    s.agent->Move({1, 5, -1});
    // (3, 1, 3) plus (1, 5, -1) with the 5 ignored gives (4, 1, 2).
    EXPECT_EQ(s.pos(), (Vector3{4, 1, 2}));

    // A transform moved by code is where the agent goes on from.
    s.agent->isStopped = false;
    s.agent->SetDestination({0, 1, 10});
    // Set after the order was given: the next step has to start from here and not from a position
    // the agent remembers, giving z = 4 + 0.1.
    s.o->transform().SetLocalPosition({0, 1, 4});
    s.engine.Step();
    EXPECT_NEAR(s.pos().x, 0, 1e-5f);
    EXPECT_NEAR(s.pos().z, 4 + 6 * kDt, 1e-4f);
}

TEST(NavMeshAgent, WithUpdatePositionOffOnlyTheSimulatedPositionMoves) {
    AgentScene s;
    s.agent->SetUpdatePosition(false);
    s.agent->SetDestination({6, 0, 0});
    s.engine.RunSeconds(0.5f);
    // The transform has not moved at all, while the agent has simulated 3 of the 6 units. Code
    // reading the transform in this mode sees the old place; nextPosition has the current one.
    EXPECT_EQ(s.pos(), Vector3{});
    EXPECT_NEAR(s.agent->nextPosition().x, 3, 1e-3f);
    EXPECT_NEAR(s.agent->remainingDistance(), 3, 1e-3f);
    // Switching it back on brings the transform to the agent.
    s.agent->SetUpdatePosition(true);
    EXPECT_NEAR(s.pos().x, 3, 1e-3f);
}

TEST(NavMeshAgent, SwitchedOffItStaysPutRefusesOrdersAndComesBackWithoutAPath) {
    AgentScene s;
    s.agent->SetDestination({10, 0, 0});
    s.engine.Step();
    s.agent->SetEnabled(false);
    Vector3 at = s.pos();
    // Orders to a disabled agent report false and leave it alone. Move has no result to check, so
    // its refusal shows only in the unchanged position below.
    EXPECT_FALSE(s.agent->SetDestination({0, 0, 10}));
    EXPECT_FALSE(s.agent->Warp({5, 0, 5}));
    s.agent->Move({1, 0, 0});
    s.engine.RunSeconds(1);
    EXPECT_EQ(s.pos(), at);
    EXPECT_FALSE(s.agent->isOnNavMesh());
    s.agent->SetEnabled(true);
    // Switching off ends the path for good. The caller must give the order again after enabling,
    // or the agent just stands there.
    EXPECT_FALSE(s.agent->hasPath());
    s.engine.RunSeconds(1);
    EXPECT_EQ(s.pos(), at);

    // An inactive object's agent does not step either; time scale 0 freezes agents.
    s.agent->SetDestination({10, 0, 0});
    s.o->SetActive(false);
    s.engine.RunSeconds(1);
    EXPECT_EQ(s.pos(), at);
    s.o->SetActive(true);
    // Ordered anew after the object is active again, so that the agent has somewhere to go and
    // only the time scale holds it in place.
    s.agent->SetDestination({10, 0, 0});
    s.engine.SetTimeScale(0);
    s.engine.RunSeconds(1);
    EXPECT_EQ(s.pos(), at);
}

TEST(NavMeshAgent, MovesAfterEveryUpdateOfTheFrame) {
    // An order given in Update is carried out in the same frame.
    class Orders : public Component {
        VRPG_COMPONENT(Orders)
        NavMeshAgent* agent = nullptr;
        // Reads agent unchecked, so the pointer has to be set before the first Step.
        void Update() override { agent->SetDestination({10, 0, 0}); }
    };
    Engine engine;
    GameObject* boss = engine.NewObject("orders");
    auto& orders = boss->AddComponent<Orders>();
    GameObject* walker = engine.NewObject("walker");
    orders.agent = &walker->AddComponent<NavMeshAgent>();
    orders.agent->speed = 6;
    engine.Step();
    // One frame of walking after a single Step. Had the agents moved before the updates, the
    // walker would still be at 0.
    EXPECT_NEAR(walker->transform().position().x, 6 * kDt, 1e-5f);
}

struct AreaCase {
    const char* name;
    Vector3 start;
    enum { Move, Warp, Walk } how;
    Vector3 arg;  // the offset, the warp point or the destination
    Vector3 expected;
};

// The area is x -10..10, z -5..5: moves inside are untouched, moves out stop on the edge and
// slide along it.
TEST(NavMeshAgent, StaysInsideTheWalkableArea) {
    // The result is limited on x and z separately. From 8, a move of (5, 2) would reach x = 13: x
    // is held at 10 while z still gains its 2. Past a corner both are held, giving (-10, -5).
    const std::vector<AreaCase> cases = {
        {"move inside", {0, 1, 0}, AreaCase::Move, {3, 0, -2}, {3, 1, -2}},
        {"move out east stops at the edge", {8, 1, 0}, AreaCase::Move, {5, 0, 0}, {10, 1, 0}},
        {"move out at a slant slides along the edge", {8, 1, 0}, AreaCase::Move, {5, 0, 2}, {10, 1, 2}},
        {"move out past a corner", {0, 1, 0}, AreaCase::Move, {-30, 0, -30}, {-10, 1, -5}},
        {"warp inside", {0, 0, 0}, AreaCase::Warp, {-9, 2, 4}, {-9, 2, 4}},
        {"warp outside lands on the edge", {0, 0, 0}, AreaCase::Warp, {40, 2, 1}, {10, 2, 1}},
        {"walk inside", {0, 0, 0}, AreaCase::Walk, {4, 0, 3}, {4, 0, 3}},
        {"walk outside ends on the edge", {0, 0, 0}, AreaCase::Walk, {0, 0, 40}, {0, 0, 5}},
        {"walk outside at a slant", {0, 0, 0}, AreaCase::Walk, {-20, 0, -20}, {-10, 0, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AgentScene s(c.start);
        // The order is least x, least z, greatest x, greatest z. It is set before the order under
        // test, since a destination is limited when it is given.
        s.engine.Service<NavigationWorld>().SetWalkableArea({-10, -5, 10, 5});
        switch (c.how) {
            case AreaCase::Move:
                s.agent->Move(c.arg);
                break;
            case AreaCase::Warp:
                // A warp to a point outside is still accepted; it is moved to the edge, not
                // refused.
                ASSERT_TRUE(s.agent->Warp(c.arg));
                break;
            case AreaCase::Walk:
                ASSERT_TRUE(s.agent->SetDestination(c.arg));
                EXPECT_NEAR(s.agent->destination().x, c.expected.x, 1e-4f);
                EXPECT_NEAR(s.agent->destination().z, c.expected.z, 1e-4f);
                // Ten seconds at speed 6 reach 60 units, far more than the longest walk here,
                // about 11.2 to the corner.
                s.engine.RunSeconds(10);
                break;
        }
        EXPECT_NEAR(s.pos().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(s.pos().y, c.expected.y, 1e-4f);
        EXPECT_NEAR(s.pos().z, c.expected.z, 1e-4f);
    }
}

TEST(NavigationWorld, AreaLapsesWhenAnotherSceneLoads) {
    Engine engine;
    auto& nav = engine.Service<NavigationWorld>();
    // The area is set while the scene is being built and must survive that same load: clearing the
    // old area may not wipe what the incoming scene has just set.
    engine.scenes().Register(0, "Fenced", [&] { nav.SetWalkableArea({-1, -1, 1, 1}); });
    engine.scenes().Register(1, "Open", [] {});
    EXPECT_EQ(nav.KeepInside({50, 0, 50}), Vector3(50, 0, 50));  // unset: the endless plane
    engine.LoadSceneNow("Fenced");
    ASSERT_TRUE(nav.walkableArea());
    EXPECT_EQ(nav.KeepInside({50, 0, 50}), Vector3(1, 0, 1));
    engine.LoadSceneNow("Open");
    // The second scene sets nothing, so the load alone has to remove the area; otherwise its
    // agents would be fenced in by the scene before.
    EXPECT_FALSE(nav.walkableArea());
    EXPECT_EQ(nav.KeepInside({50, 0, 50}), Vector3(50, 0, 50));
}

TEST(NavMeshObstacle, BlocksOnlyWhileOnAndActive) {
    Engine engine;
    GameObject* gate = engine.NewObject("gate");
    auto& obstacle = gate->AddComponent<NavMeshObstacle>();
    // Blocking is the default, with no further setup. Either switch, the component's own or its
    // object's, is enough to end it.
    EXPECT_TRUE(obstacle.isBlocking());
    obstacle.SetEnabled(false);
    EXPECT_FALSE(obstacle.isBlocking());
    obstacle.SetEnabled(true);
    gate->SetActive(false);
    EXPECT_FALSE(obstacle.isBlocking());
}

}  // namespace
}  // namespace vrpg
