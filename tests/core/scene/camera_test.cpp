/*
 * Checks how the scene cameras place and turn themselves, by moving tagged objects and letting the
 * engine run. The following camera takes its offset from its target at the start, keeps it while
 * the target moves, and measures a new one when the hero's loss makes it change targets. In racing
 * mode it follows the target it was handed instead. The billboard copies the camera's orientation.
 * Follow checks run two seconds first, because the camera eases toward its place.
 */
#include <gtest/gtest.h>

#include "core/scene/camera_facing_billboard.h"
#include "core/scene/camera_move_smooth.h"
#include "engine/core/engine.h"

namespace vrpg {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

GameObject* Tagged(Engine& e, const char* name, const char* tag, Vector3 pos) {
    GameObject* o = e.NewObject(name);
    o->SetTag(tag);
    o->transform().SetPosition(pos);
    return o;
}

TEST(CameraMoveSmooth, KeepsItsOffsetThenFollowsCameraMovementOnceTheHeroIsGoneForGood) {
    Engine engine;
    GameObject* hero = Tagged(engine, "Hero", "Player", {0, 0, 0});
    GameObject* cam = Tagged(engine, "CamPoint", "Cam", {0, 0, 0});
    GameObject* rig = Tagged(engine, "CameraMovement", "CameraMovement", {50, 0, 0});
    GameObject* camera = engine.NewObject("Camera");
    camera->transform().SetPosition({0, 10, -10});
    auto& follow = camera->AddComponent<CameraMoveSmooth>();
    engine.Step();
    ExpectNear(follow.targetDir, {0, 10, -10});

    cam->transform().SetPosition({5, 0, 2});
    engine.RunSeconds(2);
    // The cam point's new place plus the offset: (5, 0, 2) + (0, 10, -10).
    ExpectNear(camera->transform().position(), {5, 10, -8});
    EXPECT_FALSE(follow.isNonePlayerCheck);

    Destroy(hero);
    engine.Step();  // still there during its own frame
    engine.Step();
    EXPECT_TRUE(follow.isNonePlayerCheck);
    EXPECT_EQ(follow.target.get(), rig);
    Vector3 offset = follow.targetDir;
    // The offset is measured afresh at the switch, about (5, 10, -8) - (50, 0, 0) = (-45, 10, -8),
    // so the camera does not jump to the rig. The wide tolerance leaves room for movement within
    // that frame.
    ExpectNear(offset, camera->transform().position() - rig->transform().position(), 0.5f);

    Tagged(engine, "Hero2", "Player", {0, 0, 0});
    rig->transform().SetPosition({60, 0, 0});
    engine.RunSeconds(2);
    EXPECT_EQ(follow.target.get(), rig);  // never switches back
    // With that offset the camera ends near (15, 10, -8).
    ExpectNear(camera->transform().position(), Vector3{60, 0, 0} + offset);
}

TEST(CameraMoveSmooth, RaceCameraKeepsTheTargetItWasGiven) {
    Engine engine;
    // The hero and cam point are decoys: measured from the cam point the offset would be (3, 5,
    // -5), not the racer's (0, 5, -5).
    Tagged(engine, "Hero", "Player", {0, 0, 0});
    Tagged(engine, "CamPoint", "Cam", {0, 0, 0});
    GameObject* racer = engine.NewObject("Racer");
    racer->transform().SetPosition({3, 0, 0});
    GameObject* camera = engine.NewObject("RaceCamera");
    camera->transform().SetPosition({3, 5, -5});
    auto& follow = camera->AddComponent<CameraMoveSmooth>();
    follow.isRacing = true;
    follow.target = racer;
    engine.Step();
    ExpectNear(follow.targetDir, {0, 5, -5});
    racer->transform().SetPosition({13, 0, 0});
    engine.RunSeconds(2);
    ExpectNear(camera->transform().position(), {13, 5, -5});
}

TEST(CameraFacingBillboard, FacesTheCameraPlane) {
    Engine engine;
    GameObject* camera = Tagged(engine, "Main Camera", "MainCamera", {0, 8, -8});
    camera->AddComponent<Camera>();
    camera->transform().SetEulerAngles({45, 30, 0});
    GameObject* plate = engine.NewObject("NamePlate");
    // Off the camera's axis, so turning toward the camera's position would give a different
    // forward than copying its orientation.
    plate->transform().SetPosition({4, 1, 3});
    plate->AddComponent<CameraFacingBillboard>();
    // No Step has run yet, so the plate must face the right way as soon as the component is added.
    ExpectNear(plate->transform().forward(), camera->transform().forward());
    camera->transform().SetEulerAngles({20, -70, 0});
    engine.Step();
    ExpectNear(plate->transform().forward(), camera->transform().forward());
    ExpectNear(plate->transform().up(), camera->transform().up());
}

}  // namespace
}  // namespace vrpg
