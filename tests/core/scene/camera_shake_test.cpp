/*
 * Plays a half-second shake clip to check that a second request during a shake is dropped and that
 * the component accepts a new one after the event at the clip's end.
 */
#include "core/scene/camera_shake.h"

#include <gtest/gtest.h>

#include "core/scene/method_names.h"
#include "engine/core/engine.h"

namespace vrpg {
namespace {

TEST(CameraShake, ShakesOnceAtATimeAndIsFreeAgainAfterTheClipsEndEvent) {
    Engine engine;
    GameObject* rig = engine.NewObject("Camera_Shake");
    // Kept inactive so that the component wakes with its clip already in place.
    rig->SetActive(false);
    auto& ani = rig->AddComponent<Animation>();
    ani.playAutomatically = false;
    ani.AddClip(
        MakeClip("CameraShake", 0.5f, AnimationWrapMode::Once, {{0.5f, method::kFrameEvent_ShakeOff, {}}}));
    auto& shake = rig->AddComponent<CameraShake>();
    rig->SetActive(true);

    shake.PlayCameraShake();
    engine.RunSeconds(0.25f);
    float halfway = ani["CameraShake"]->time();
    shake.PlayCameraShake();  // dropped: the running shake goes on, not restarted
    EXPECT_TRUE(shake.isShake);
    EXPECT_EQ(ani["CameraShake"]->time(), halfway);
    // The total is now 0.55 s, past the event at 0.5 s; a shake restarted at 0.25 s would still be
    // playing.
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(shake.isShake);
    EXPECT_FALSE(ani.IsPlaying("CameraShake"));
    shake.PlayCameraShake();
    EXPECT_TRUE(ani.IsPlaying("CameraShake"));
}

}  // namespace
}  // namespace vrpg
