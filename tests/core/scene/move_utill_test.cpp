#include "core/scene/move_utill.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace vrpg {
namespace {

struct MoveUtillTest : ::testing::Test {
    Engine engine;
    Transform& mover = engine.NewObject("mover")->transform();
    Transform& target = engine.NewObject("target")->transform();
    void Frame(float dt) { engine.Step(dt); }
};

TEST_F(MoveUtillTest, StepsTowardTheTargetAtItsOwnHeightAndReportsWhatIsLeft) {
    struct Case {
        Vector3 from, to;
        float speed, dt;
        Vector3 expectPos;
        float expectLeft;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 2, 0.5f, {1, 0, 0}, 9},       // partial step
        {{0, 0, 0}, {0, 0, 0.5f}, 2, 0.5f, {0, 0, 0.5f}, 0},  // lands exactly, no overshoot
        {{0, 3, 0}, {0, -7, 4}, 100, 0.5f, {0, 3, 4}, 0},     // height never changes
        {{1, 0, 1}, {1, 25, 1}, 2, 0.5f, {1, 0, 1}, 0},       // straight above: nothing to do
    };
    for (const Case& c : cases) {
        mover.SetPosition(c.from);
        mover.SetRotation(Quaternion::identity());
        target.SetPosition(c.to);
        Frame(c.dt);
        float left = MoveUtill::MoveFrame02(mover, target, c.speed, 720);
        Vector3 p = mover.position();
        EXPECT_NEAR(p.x, c.expectPos.x, 1e-5f);
        EXPECT_FLOAT_EQ(p.y, c.expectPos.y);
        EXPECT_NEAR(p.z, c.expectPos.z, 1e-5f);
        EXPECT_NEAR(left, c.expectLeft, 1e-5f);
        if (c.expectLeft == 0) {
            EXPECT_EQ(left, 0.0f);  // callers test <= 0 for arrival
        }
    }
}

TEST_F(MoveUtillTest, TurnsAtMostTurnSpeedTimesDeltaAndNotForATargetStraightAbove) {
    mover.SetPosition({0, 0, 0});
    target.SetPosition({0, 0, -10});  // straight behind a mover facing +z
    Frame(0.1f);
    MoveUtill::RotateToDir(mover, target, 720);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), mover.rotation()), 72, 0.01f);

    Quaternion before = mover.rotation();
    target.SetPosition({0, 5, 0});
    MoveUtill::RotateToDir(mover, target, 720);
    MoveUtill::RotateToDirBust(mover, target);
    EXPECT_EQ(mover.rotation(), before);

    target.SetPosition({-4, 9, 0});
    MoveUtill::RotateToDirBust(mover, target);
    Vector3 f = mover.forward();
    EXPECT_NEAR(f.x, -1, 1e-5f);
    EXPECT_NEAR(f.y, 0, 1e-5f);  // looks along the flat offset only
}

// The controller forms take the same step through a character controller: MoveFrame reports
// what is left like the transform form, MoveFrame02 adds the whole gravity vector per call.
TEST_F(MoveUtillTest, TheControllerFormsStepThroughTheControllerAndOnlyMoveFrame02Falls) {
    GameObject* floor = engine.NewObject("floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>().size = {100, 1, 100};
    GameObject* wall = engine.NewObject("wall");
    wall->transform().SetPosition({0, 1.5f, 3.5f});
    wall->AddComponent<BoxCollider>().size = {10, 3, 1};  // its face at z = 3
    struct Case {
        const char* what;
        bool withGravityForm;
        bool floorThere;
        float expectY;  // after one 0.5 s call from y = 0.01
    };
    const Case cases[] = {
        {"MoveFrame keeps its height", false, true, 0.01f},
        {"MoveFrame02 lands on the floor", true, true, 0},
        {"MoveFrame02 with no floor falls the whole vector", true, false, 0.01f + Physics::gravity.y},
    };
    for (const Case& c : cases) {
        floor->SetActive(c.floorThere);
        GameObject* o = engine.NewObject("walker");
        auto& cc = o->AddComponent<CharacterController>();
        cc.center = {0, 1, 0};
        o->transform().SetPosition({0, 0.01f, 0});
        target.SetPosition({0, 5, 10});
        Frame(0.5f);
        if (c.withGravityForm) {
            MoveUtill::MoveFrame02(cc, target, 2, 720);
        } else {
            EXPECT_NEAR(MoveUtill::MoveFrame(cc, target, 2, 720), 9, 1e-4f) << c.what;
        }
        EXPECT_NEAR(o->transform().position().z, 1, 1e-3f) << c.what;
        EXPECT_NEAR(o->transform().position().y, c.expectY, 0.01f) << c.what;
        // The wall stops it, when it is still at the wall's height.
        for (int i = 0; i < 5; ++i) MoveUtill::MoveFrame(cc, target, 2, 720);
        EXPECT_NEAR(o->transform().position().z, c.floorThere ? 2.5f : 6.0f, 0.02f) << c.what;
        engine.Destroy(o);
        Frame(0.5f);
    }
}

}  // namespace
}  // namespace vrpg
