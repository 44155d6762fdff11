/*
 * Counts the jumps of a spinner image over one second of small frames, then checks that hiding the
 * spinner freezes the angle.
 */
#include "core/shell/loading_circle.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/math/mathf.h"

namespace vrpg {
namespace {

TEST(LoadingCircle, StepsAboutTenTimesASecondWhileShownAndStandsStillWhileHidden) {
    Engine engine({0.02f, 1});
    GameObject* spinner = engine.NewObject("LoadingCircle");
    GameObject* image = engine.NewObject("CircleImage", &spinner->transform());
    auto& circle = spinner->AddComponent<LoadingCircle>();
    circle.loadCircleImage = image;
    circle.timeStep = 0.1f;
    circle.oneStepAngle = -30;
    int steps = 0;
    Quaternion last = image->transform().localRotation();
    // A jump needs five frames of 0.02 s, or six if rounding leaves the sum just short of 0.1.
    // That gives ten jumps at best and eight at worst (50 / 6).
    for (int i = 0; i < 50; ++i) {  // one second
        engine.Step();
        Quaternion now = image->transform().localRotation();
        if (Quaternion::Angle(now, last) > 1) {
            EXPECT_NEAR(Quaternion::Angle(now, last), 30, 0.01f);
            // The signed difference wraps at 360, so going from 0 to 330 counts as -30 and proves
            // the direction.
            EXPECT_NEAR(Mathf::DeltaAngle(last.eulerAngles().z, now.eulerAngles().z), -30, 0.01f);
            ++steps;
        }
        last = now;
    }
    EXPECT_GE(steps, 8);  // a step lands on the first frame at or past 0.1 s
    EXPECT_LE(steps, 10);

    spinner->SetActive(false);
    Quaternion held = image->transform().localRotation();
    engine.RunSeconds(1);
    spinner->SetActive(true);
    EXPECT_EQ(image->transform().localRotation(), held);
}

}  // namespace
}  // namespace vrpg
