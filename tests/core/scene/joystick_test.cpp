/*
 * Drives an on-screen stick with routed pointer events and checks what the avatar does in the
 * frames that follow. A press shows the pad, a drag sets the direction and a release hides the pad
 * and stops the walk; the walking itself happens frame by frame through the avatar's agent. The
 * avatar's isMove and isArrive flags are shared with whoever stops it for a talk, so a stop must
 * outlast the drag in progress. The last test covers the drag threshold, derived from screen
 * density.
 */
#include "core/scene/joystick.h"

#include <gtest/gtest.h>

#include "core/scene/touch_sensitivity.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "prefabs/ui_kit.h"

namespace vrpg {
namespace {

// Counts the calls the joystick makes on its avatar, so tests can check animation requests and the
// ad window without real ones.
class Walker : public JoystickAvatar {
    VRPG_COMPONENT(Walker)
    int runs = 0, idles = 0, adCloses = 0;
    void AniRun() override { ++runs; }
    void AniIdle() override { ++idles; }
    void SaleAdsWindowClose() override { ++adCloses; }
};

struct JoystickTest : ::testing::Test {
    // Frames last 0.02 s, so the frame counts in these tests convert directly to time: 50 frames
    // are one second.
    Engine engine{{0.02f, 1}};
    UiSystem& ui = engine.Service<UiSystem>();
    Walker* avatar = nullptr;
    Joystick* joystick = nullptr;
    GameObject* pad = nullptr;
    GameObject* knob = nullptr;

    JoystickTest() {
        GameObject* hero = engine.NewObject("VillagePlayer");
        avatar = &hero->AddComponent<Walker>();
        avatar->playerAgent = &hero->AddComponent<NavMeshAgent>();
        GameObject& canvas = UiRoot("Canvas");
        GameObject& area = UiPanel(canvas, "StickArea", {320, 360}, {640, 720});
        joystick = &area.AddComponent<Joystick>();
        pad = &UiPanel(area, "Pad", {200, 200}, {200, 200});  // knob reach: 50
        knob = &UiPanel(*pad, "Knob", {200, 200}, {60, 60});
        pad->SetActive(false);
        joystick->player = avatar;
        joystick->pad = pad;
        joystick->stick = knob;
        engine.Step();
    }
    // Events go straight to the UI system, so their effect on the pad and flags can be checked
    // before the next Step.
    void Pointer(UiPointerPhase phase, Vector2 at) { ui.Route({0, phase, at}); }
    Vector3 HeroAt() const { return avatar->transform().position(); }
};

TEST_F(JoystickTest, ATapShowsAndHidesThePadClosesTheAdWindowAndMovesNothing) {
    Pointer(UiPointerPhase::Down, {300, 260});
    EXPECT_TRUE(pad->activeSelf());
    // The pad jumps to the pressed position instead of staying where it was laid out.
    EXPECT_FLOAT_EQ(pad->transform().position().x, 300);
    EXPECT_FLOAT_EQ(pad->transform().position().y, 260);
    EXPECT_EQ(avatar->adCloses, 1);
    // Holding still for ten frames must not count as a drag.
    engine.RunFrames(10);
    Pointer(UiPointerPhase::Up, {300, 260});
    engine.RunFrames(10);
    EXPECT_FALSE(pad->activeSelf());
    EXPECT_EQ(HeroAt(), Vector3::zero());
    EXPECT_EQ(avatar->runs, 0);
}

TEST_F(JoystickTest, TravelsOppositeTheKnobAtOneSpeedWhateverThePull) {
    const struct {
        Vector2 pull;
        Vector3 expectDir;
    } cases[] = {
        {{150, 0}, {-1, 0, 0}},  // three times the reach, to the right
        {{20, 0}, {-1, 0, 0}},   // a short pull walks as fast
        {{0, 120}, {0, 0, -1}},  // up
        {{-30, -30}, Vector3{1, 0, 1}.normalized()},
    };
    for (auto c : cases) {
        // Back to the origin, so that the position after the run is the distance covered in this
        // case alone.
        avatar->playerAgent->Warp(Vector3::zero());
        Vector2 down{300, 300};
        Pointer(UiPointerPhase::Down, down);
        Pointer(UiPointerPhase::Move, down + c.pull);
        Vector3 knobAt = knob->transform().localPosition();
        EXPECT_LE(knobAt.magnitude(), 50.0f + 1e-3f);
        // Pulls of 150 and 120 are cut to the reach of 50. The diagonal pull is only about 42 long
        // and stays uncut, yet it covers the same 10 units, about 7.07 on each axis.
        if (c.pull.magnitude() > 50) {
            EXPECT_NEAR(knobAt.magnitude(), 50, 1e-3f);
        }
        engine.RunFrames(50);  // one second at speed 10
        Vector3 moved = HeroAt();
        EXPECT_NEAR(moved.x, c.expectDir.x * 10, 1e-3f) << c.pull.x << "," << c.pull.y;
        EXPECT_NEAR(moved.z, c.expectDir.z * 10, 1e-3f) << c.pull.x << "," << c.pull.y;
        // The avatar has turned (most of the way) toward where it goes.
        EXPECT_GT(Vector3::Dot(avatar->transform().forward(), c.expectDir), 0.99f);
        Pointer(UiPointerPhase::Up, down + c.pull);
        // The release takes effect at once, with no frame in between.
        EXPECT_FALSE(avatar->isMove);
        EXPECT_EQ(joystick->moveDirection, Vector3::zero());
    }
}

TEST_F(JoystickTest, AKnobBackOnTheCentreRunsInPlace) {
    Pointer(UiPointerPhase::Down, {300, 300});
    Pointer(UiPointerPhase::Move, {400, 300});
    Pointer(UiPointerPhase::Move, {300, 300});
    // No frame has run since the press, so the hero has not walked yet. From here the drag is
    // still held but has no direction: each of the ten frames asks for the run animation without
    // moving him.
    int runsBefore = avatar->runs;
    engine.RunFrames(10);
    EXPECT_EQ(HeroAt(), Vector3::zero());
    EXPECT_EQ(avatar->runs, runsBefore + 10);
}

TEST_F(JoystickTest, ATalkStopsTheAvatarUntilTheNextDrag) {
    Pointer(UiPointerPhase::Down, {300, 300});
    Pointer(UiPointerPhase::Move, {400, 300});
    engine.RunFrames(5);
    // The talk partner stops the avatar.
    avatar->isArrive = true;
    avatar->isMove = false;
    Vector3 stopped = HeroAt();
    // More movement in the same drag must not start him again. The 20 frames last 0.4 s, longer
    // than the 0.2 s after which a new drag clears isArrive, so time alone does not clear it.
    Pointer(UiPointerPhase::Move, {420, 310});
    engine.RunFrames(20);
    EXPECT_EQ(HeroAt(), stopped);
    EXPECT_TRUE(avatar->isArrive);
    Pointer(UiPointerPhase::Up, {420, 310});

    Pointer(UiPointerPhase::Down, {300, 300});
    Pointer(UiPointerPhase::Move, {400, 300});
    engine.RunFrames(5);
    // Dragging right walks toward negative x, so a smaller x means he is moving again.
    EXPECT_LT(HeroAt().x, stopped.x);
    EXPECT_TRUE(avatar->isArrive);  // cleared 0.2 s after the drag began
    // Five frames made 0.1 s; six more bring it to 0.22 s, past the delay.
    engine.RunFrames(6);
    EXPECT_FALSE(avatar->isArrive);
}

// Pixels are centimetres / 2.54 * dpi with the fraction dropped, not rounded: 0.5 cm at 320 dpi is
// 62.99 and gives 62, and 1 cm at 480 dpi is 188.98 and gives 188.
TEST(TouchSensitivity, TurnsCentimetresIntoWholePixelsAtTheScreensDensity) {
    const struct {
        float dpi, cm;
        int pixels;
    } cases[] = {{320, 0.5f, 62}, {160, 0.5f, 31}, {480, 1.0f, 188}};
    for (auto c : cases) {
        Engine engine;
        AppSettings settings;
        settings.screenDpi = c.dpi;
        engine.Service<Application>().Configure(settings);
        GameObject& canvas = UiRoot("Canvas");
        auto* events = canvas.transform().Find("EventSystem")->gameObject().GetComponent<EventSystem>();
        GameObject* o = engine.NewObject("TouchSensitivity");
        // Inactive while its fields are set, so the component wakes with the event system and
        // distance in place.
        o->SetActive(false);
        auto& t = o->AddComponent<TouchSensitivity>();
        t.eventSystem = events;
        t.dragThresholdCM = c.cm;
        o->SetActive(true);
        EXPECT_EQ(events->pixelDragThreshold, c.pixels) << c.dpi;
        EXPECT_EQ(engine.Service<UiSystem>().dragThreshold(), c.pixels);
    }
}

}  // namespace
}  // namespace vrpg
