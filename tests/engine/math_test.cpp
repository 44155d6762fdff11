/*
 * Checks the float helpers, vector stepping and quaternion rotations against hand-worked results.
 * Values that must come back unchanged, such as a target within reach, are compared exactly;
 * computed ones go through ExpectNear or EXPECT_NEAR with a tolerance. The rotation cases also pin
 * the axis convention that callers depend on.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace vrpg {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Mathf, MoveTowardsLandsExactlyOnTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    // The gap is 0.1 and the step 0.3, so adding the step would give 1.2; the target itself must
    // be returned. The next line does the same downwards, with a gap of 2 and a step of 5.
    EXPECT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -1.0f, 5.0f), -1.0f);
    Vector3 target{0.1f, 0.2f, 0.3f};
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, target, 1.0f), target);
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 2.5f), {2.5f, 0, 0});
}

TEST(Mathf, ClampsTruncatesAndCeils) {
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_EQ(Mathf::Truncate(-2.7f), -2);
    EXPECT_EQ(Mathf::Truncate(2.7f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
    EXPECT_NEAR(Mathf::Atan2Deg(1, 0), 90.0f, 1e-4f);
    // The short way round through 360: +20, not -340.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float v = 0, x = 0;
    for (int i = 0; i < 600; ++i) {
        // v is carried from call to call as the current speed, so it must live outside the loop.
        // 600 frames of 1/60 make 10 seconds, long against the 0.3 smoothing time.
        x = Mathf::SmoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Quaternion, EulerAndAxisAgree) {
    // A yaw of +90 turns forward to the right, and below a pitch of -90 tips it up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(-90, 0, 0) * Vector3::forward(), Vector3::up());
    Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    ExpectNear(e, {10, 20, 30}, 1e-2f);
}

TEST(Quaternion, LookRotationFacesDirectionAndGuardsZero) {
    Vector3 dir = Vector3{1, 0, 1}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    // A zero vector has no direction to face, so the result is the identity rather than a division
    // by zero length.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, RotateTowardsStepsAndArrives) {
    Quaternion from = Quaternion::identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 0.05f);
    // The whole turn is 90 degrees, less than the 200 allowed, so the target comes back exactly.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200), to);
    Quaternion half = Quaternion::Slerp(from, to, 0.5f);
    EXPECT_NEAR(Quaternion::Angle(from, half), 45.0f, 0.05f);
    ExpectNear(Quaternion::Inverse(to) * (to * Vector3{1, 2, 3}), {1, 2, 3});
}

}  // namespace
}  // namespace vrpg
