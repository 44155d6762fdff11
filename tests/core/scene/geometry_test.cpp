// Cone tests and scatter points.
#include "core/scene/geometry.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

// The angle is the full width of the cone, so the limit on either side is half of it. With 90 the
// limit is 45 degrees, and (5.1, 0, 5) lies at 45.6; with 160 it is 80, and (-5, 0, 0.9) lies at
// 79.8 while (-5, 0, 0.8) lies at 80.9.
TEST(FightGeometry, ConeIsHalfTheAngleEitherSide) {
    struct Case {
        Vector3 local;
        float angle;
        bool inside;
    } cases[] = {
        {{0, 0, 5}, 1, true},
        {{0.04f, 0, 5}, 1, true},   // 0.46 deg
        {{0.05f, 0, 5}, 1, false},  // 0.57 deg: outside a 1 deg cone    {{-0.1f, 3, 5}, 1, false},  {{4.9f,
                                    // 0, 5}, 90, true},
        {{5.1f, 0, 5}, 90, false},
        {{0, 0, -5}, 90, false},
        {{-5, 0, 0.9f}, 160, true},
        {{-5, 0, 0.8f}, 160, false},
        {{0, 0, -1}, 360, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInAngleLocal(c.local, c.angle), c.inside)
            << c.local.x << "," << c.local.z << " in " << c.angle;
}

TEST(FightGeometry, ConeFollowsTheViewersFacing) {
    Engine engine;
    GameObject* viewer = engine.NewObject("viewer");
    viewer->transform().SetPosition({10, 0, 10});
    viewer->transform().SetEulerAngles({0, 90, 0});  // facing +x
    // Seen from the viewer at (10, 0, 10), the three points lie straight ahead, a quarter turn to
    // the side and straight behind.
    EXPECT_TRUE(IsInAngle(viewer->transform(), {20, 0, 10}, 1));
    EXPECT_FALSE(IsInAngle(viewer->transform(), {10, 0, 20}, 90));
    EXPECT_FALSE(IsInAngle(viewer->transform(), {0, 0, 10}, 90));
}

TEST(FightGeometry, ScatterPointsLieFlatWithinTheRadius) {
    // A fixed seed gives the same points on each run.
    RandomStream random(4);
    const Vector3 center{3, 1.5f, -2};
    float farthest = 0;
    for (int i = 0; i < 1000; ++i) {
        Vector3 p = RandomSpherInPoint(random, 4.5f, center);
        EXPECT_FLOAT_EQ(p.y, center.y);
        float d = Vector3::Distance(p, center);
        EXPECT_LE(d, 4.5f + 1e-4f);
        farthest = std::max(farthest, d);
    }
    // Without this, a function that returned the centre each time would pass the checks above.
    EXPECT_GT(farthest, 3.5f);
}

}  // namespace
}  // namespace vrpg
