#include "core/scene/move_utill.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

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

}  // namespace
}  // namespace vrpg
