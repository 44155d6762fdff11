/*
 * Checks small scene components that turn, hide or delete objects, each in a fresh Engine whose
 * clock moves when the test runs it. The timed cases look shortly before and shortly after the
 * limit, so both an early and a late effect would fail.
 */
#include <gtest/gtest.h>

#include "core/scene/delete_object.h"
#include "core/scene/hide_collider_object.h"
#include "core/scene/hide_object.h"
#include "core/scene/rotation_object.h"
#include "engine/core/engine.h"

namespace vrpg {
namespace {

TEST(RotationObject, TurnsAHundredDegreesPerSecondPerUnitOfSpeedTheOtherWay) {
    const struct { float speed, expectYaw; } cases[] = {{1, -100}, {-0.5f, 50}, {0, 0}};
    for (auto c : cases) {
        Engine engine;
        GameObject* o = engine.NewObject("Windmill");
        o->AddComponent<RotationObject>().speed = c.speed;
        engine.RunFrames(60);  // one second at the default step
        // The angle between the two rotations is compared, because a yaw of -100 may equally read
        // as 260.
        EXPECT_NEAR(Quaternion::Angle(o->transform().rotation(), Quaternion::Euler(0, c.expectYaw, 0)), 0,
                    0.05f)
            << "speed " << c.speed;
    }
}

TEST(HideObject, HidesAfterItsTimeEachShowingOrAtOnceWhenStopped) {
    Engine engine;
    GameObject* ripple = engine.NewObject("Ripple");
    // Kept inactive while hideTime is set, so the first showing already counts with the right
    // time.
    ripple->SetActive(false);
    auto& hide = ripple->AddComponent<HideObject>();
    hide.hideTime = 1;
    ripple->SetActive(true);
    engine.RunSeconds(0.6f);
    ripple->SetActive(false);
    ripple->SetActive(true);  // a fresh showing gets its full time
    // 1.2 s have been spent visible in total, but 0.6 s in this showing. The next 0.5 s bring it
    // to 1.1 s, past the limit.
    engine.RunSeconds(0.6f);
    EXPECT_TRUE(ripple->activeSelf());
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(ripple->activeSelf());

    hide.isHideStop = true;
    ripple->SetActive(true);
    EXPECT_FALSE(ripple->activeSelf());  // within the same frame
}

TEST(DeleteObject, RemovesItsObjectAfterTheTime) {
    Engine engine;
    GameObject* fx = engine.NewObject("Hit_FX");
    fx->AddComponent<DeleteObject>().deleteTime = 0.5f;
    Ref<GameObject> ref(fx);
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(ref);
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(ref);
}

TEST(HideColliderObject, SwitchesOffOnlyTheNamedColliders) {
    Engine engine;
    GameObject* a = engine.NewObject("SeaPortA_Coll");
    GameObject* b = engine.NewObject("SeaPortB_Coll");
    auto& h = engine.NewObject("PortOpener")->AddComponent<HideColliderObject>();
    h.isCollB = true;
    engine.Step();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // The test sets just the flag, so the component must have found this object itself.
    EXPECT_EQ(h.collObjectB.get(), b);
}

}  // namespace
}  // namespace vrpg
