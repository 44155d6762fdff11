/*
 * Builds the animal race in two halves that share one Manager_Racing: the screen on the hub and
 * the course in the world. BuildRaceCourse makes the manager first, because the window, the race
 * strip and the course all store their objects in its arrays, where the index decides the role.
 * The buttons call back into the manager by method name. The strip, the result window, the goal's
 * collider and the race camera start switched off.
 */
#include "prefabs/race_course.h"

#include <string>

#include "core/scene/camera_move_smooth.h"
#include "core/scene/method_names.h"
#include "core/scene/obstacle_check.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/racing/manager_racing.h"
#include "facilities/racing/race_parts.h"
#include "facilities/racing/racing_animals.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/stage_loot.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

namespace {
// Indexed by animal number. The same name serves the model, its collider object and the portrait
// image, so reordering the list moves all three together.
constexpr const char* kAnimalNames[Manager_Racing::kAnimals] = {"Rabbit", "Turtle", "Pig", "Chicken",
                                                                "Sheep",  "Duck",   "Pony"};
constexpr float kLaneGap = 1.2f;
constexpr float kCourseLength = 36;
constexpr float kGoalAfterStart = 4;
constexpr Vector3 kCameraOffset{-7, 6, 0};

}  // namespace

// The index must lie in 0 to kAnimals - 1, as it is used on the name table unchecked. It is
// captured by value because the builder runs later, when the template is instantiated.
Prefab RaceAnimalPrefab(int index) {
    return MakePrefab(std::string(kAnimalNames[index]) + "Model", [index](GameObject& root) {
        auto& ani = root.AddComponent<Animation>();
        ani.AddClip(MakeClip("Idle", 1.0f, AnimationWrapMode::Loop));
        ani.AddClip(MakeClip("Run", 0.5f, AnimationWrapMode::Loop));
        // The event time equals the clip's length, so the finish is reported as the jump ends; a
        // change to one needs the same change to the other.
        ani.AddClip(
            MakeClip("Jump", 0.6f, AnimationWrapMode::Once, {{0.6f, method::kFrameEvent_JumpFinish, {}}}));
        ani.clip = ani.GetClip("Idle");
        root.AddComponent<Racing_FrameEvent>().animalIndexNumber = index;
        GameObject* hit = root.engine().NewObject(kAnimalNames[index], &root.transform());
        hit->SetTag(index == Manager_Racing::kPlayerAnimal ? "Alter" : "Bullet");
        auto& body = hit->AddComponent<SphereCollider>();
        // Centre height equals radius, so the sphere just touches the ground at the model's feet.
        body.radius = 0.4f;
        body.center = {0, 0.4f, 0};
    });
}

// The collider, animation and break behaviour sit on the child part, which is given the root so
// that it can reach the whole barrel.
Prefab RaceBarrelPrefab() {
    return MakePrefab("Barrel", [](GameObject& root) {
        GameObject* part = root.engine().NewObject("Barrel", &root.transform());
        part->SetTag("Barrel");
        auto& sphere = part->AddComponent<SphereCollider>();
        sphere.isTrigger = true;
        sphere.radius = 0.5f;
        auto& ani = part->AddComponent<Animation>();
        ani.AddClip(MakeClip("Break", 1.0f));
        // Without this the break clip would start as soon as the barrel appears.
        ani.playAutomatically = false;
        auto& breakable = part->AddComponent<Racing_ObstacleBreak>();
        breakable.objectRoot = &root;
        breakable.ani = &ani;
    });
}

namespace {

// Sets the world position after parenting, so `at` is a place in the world whatever the parent's
// own position.
GameObject& Point(const std::string& name, Vector3 at, Transform& parent) {
    GameObject* o = NewObject(name, &parent);
    o->transform().SetPosition(at);
    return *o;
}

// Lanes are spaced along z: with lane 0 at z 0 the four runners start at 0, 1.2, 2.4 and 3.6. The
// runners must exist before the camera, which takes the first one as its target.
void BuildWorld(Manager_Racing& race, Vector3 laneStart) {
    GameObject* root = NewObject("RaceCourse");
    race.runnerRoot = root;
    const Prefab bump = EffectPrefab("RaceBump", 0.5f);
    for (int lane = 0; lane < Manager_Racing::kLanes; ++lane) {
        const Vector3 start = laneStart + Vector3(0, 0, kLaneGap * static_cast<float>(lane));
        GameObject& runnerObject = Point("Runner" + std::to_string(lane), start, root->transform());
        // Faces the runner along +x, the direction of the outward leg.
        runnerObject.transform().SetRotation(Quaternion::LookRotation({1, 0, 0}));
        auto& runner = runnerObject.AddComponent<Racing_Animals>();
        runner.collisionFx = bump;
        // Out along the lane and back: a race ends where the next one starts.
        GameObject& turn =
            Point("Turn" + std::to_string(lane), start + Vector3(kCourseLength, 0, 0), root->transform());
        // Home is a separate marker at the start's position, because the runner itself moves away
        // from there; the order in runPoints is the order of the legs.
        GameObject& home = Point("Home" + std::to_string(lane), start, root->transform());
        runner.runPoints = {&turn, &home};
        race.runnerPosition[static_cast<size_t>(lane)] = &runner;
    }
    // Halfway between lanes 1 and 2, that is 1.8 from lane 0. The barrel places lie on this line
    // at x 10, 19 and 28 from the start, short of the turn at 36.
    const float middle = kLaneGap * 1.5f;
    for (int i = 0; i < 3; ++i)
        race.obstaclePoints.emplace_back(
            &Point("BarrelPoint" + std::to_string(i),
                   laneStart + Vector3(10.0f + 9.0f * static_cast<float>(i), 0, middle), root->transform()));
    race.obstacleBarrel = RaceBarrelPrefab();

    GameObject& goal = Point("RaceGoal", laneStart + Vector3(kGoalAfterStart, 0, middle), root->transform());
    auto& box = goal.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // Six units across z, centred on 1.8, reach from -1.2 to 4.8: the lanes at 0 to 3.6 with one
    // lane gap to spare on either side.
    box.size = {0.5f, 2, kLaneGap * 5};
    box.center = {0, 1, 0};
    // Off at first, since the runners cross this line on the way out too and an enabled trigger
    // would meet them there.
    box.SetEnabled(false);
    auto& line = goal.AddComponent<Racing_GoalProcess>();
    line.mRacing = &race;
    race.rGoal = &line;

    GameObject* camera = NewObject("RaceCamera");
    camera->SetTag(kMainCameraTag);
    camera->transform().SetPosition(laneStart + kCameraOffset);
    camera->AddComponent<Camera>();
    camera->transform().LookAt(laneStart + Vector3(4, 0, middle));
    auto& follow = camera->AddComponent<CameraMoveSmooth>();
    follow.isRacing = true;
    follow.target = &race.runnerPosition[0]->gameObject();  // replaced by the player's animal at ready
    camera->AddComponent<ObstacleCheck>().isRacing = true;
    // It carries the main camera tag, so it is built inactive and handed to the race to switch on.
    camera->SetActive(false);
    race.cameras[1] = camera;
}

// Fills setText in three runs: 0 and 1 are the heading lines, 2 to 5 the lane names, 6 to 8 the
// prizes. A fifth lane would write its name to entry 6 and collide with the first prize.
void BuildWindow(Manager_Racing& race, GameObject& w) {
    for (int i = 0; i < 2; ++i)
        race.setText[static_cast<size_t>(i)] = &ScreenLabel(
            w, "RaceSetText" + std::to_string(i), {640, 620.0f - 40 * static_cast<float>(i)}, {500, 36});
    for (int lane = 0; lane < Manager_Racing::kLanes; ++lane) {
        const float x = 310 + 220.0f * static_cast<float>(lane);
        race.animalBaseImages[static_cast<size_t>(lane)] =
            UiPanel(w, "RaceLanePortrait" + std::to_string(lane), {x, 500}, {90, 70}).GetComponent<Image>();
        race.setText[static_cast<size_t>(2 + lane)] =
            &ScreenLabel(w, "RaceLaneName" + std::to_string(lane), {x, 440}, {200, 32});
    }
    race.explanText[0] = &ScreenLabel(w, "RaceLevel", {400, 380}, {360, 32});
    race.explanText[1] = &ScreenLabel(w, "RaceExplanation", {800, 380}, {440, 32});
    race.explGauge = &UiGauge(w, "RaceExpBar", {400, 345}, {360, 20});
    race.expText = &ScreenLabel(w, "RaceExp", {640, 345}, {120, 28});
    for (int i = 0; i < 3; ++i)
        race.setText[static_cast<size_t>(6 + i)] = &ScreenLabel(
            w, "RacePrize" + std::to_string(i + 1), {330 + 310.0f * static_cast<float>(i), 250}, {300, 90});
    UiButton(w, "RaceReadyButton", "Ready", {640, 110}, {260, 64})
        .onClick.BindMethod(race, method::kButtonEvent_Ready);
}

void BuildRaceHud(Manager_Racing& race, GameObject& hub) {
    // The race's own strip holds its buttons, so a button the race shows again for the next
    // race stays out of sight in the village.
    GameObject& hud = UiPanel(hub, "RaceHud", {640, 120}, {1280, 120});
    Button& jump = UiButton(hud, "RaceJumpButton", "Jump", {1140, 120}, {180, 90});
    jump.onClick.BindMethod(race, method::kButtonEvent_Jump);
    Button& start = UiButton(hud, "RaceStartButton", "Start", {640, 120}, {220, 80});
    start.onClick.BindMethod(race, method::kButtonEvent_Start);
    // Shares the start button's centre, so it begins hidden and the two are handed over separately
    // to be swapped.
    GameObject& running = UiPanel(hud, "RaceRunningPanel", {640, 120}, {300, 40});
    UiLabel(running, "RaceRunningText", "Go!", {640, 120}, {280, 36});
    // Order matters to the manager: the whole strip, the start button, the running panel. The jump
    // button has no entry and shows or hides with the strip.
    race.buttons = {&hud, &start.gameObject(), &running};
    hud.SetActive(false);
    running.SetActive(false);

    // A child of the hub, not of the strip, so the result can show while the strip is hidden. It
    // has a column for each runner, at x 340, 540, 740 and 940.
    GameObject& result = UiPanel(hub, "RaceResultWindow", {640, 360}, {900, 520});
    race.resultText[0] = &ScreenLabel(result, "RaceResultTitle", {640, 580}, {400, 40});
    race.resultText[1] = &ScreenLabel(result, "RaceResultNote", {640, 540}, {400, 32});
    for (int k = 0; k < Manager_Racing::kLanes; ++k) {
        const float x = 340 + 200.0f * static_cast<float>(k);
        race.resultBaseImages[static_cast<size_t>(k)] =
            UiPanel(result, "RaceResultPortrait" + std::to_string(k + 1), {x, 440}, {90, 70})
                .GetComponent<Image>();
        race.resultItemText[static_cast<size_t>(k)] =
            &ScreenLabel(result, "RaceResultPrize" + std::to_string(k + 1), {x, 330}, {190, 90});
    }
    UiButton(result, "RaceEndButton", "OK", {640, 170}, {200, 60})
        .onClick.BindMethod(race, method::kButtonEvent_End);
    result.SetActive(false);
    race.buttonResultWindow = &result;
}
}  // namespace

Manager_Racing& BuildRaceCourse(GameObject& hub, MoneyUIAnimation& money, Vector3 laneStart) {
    FacilityFrame f = StartFacilityFrame(hub, "race", money, false);
    Manager_Racing& race = f.AddScreen<Manager_Racing>();
    race.racingWindow = f.window;
    // Templates and image names share the animal number as index, and all the animals are prepared
    // although only kLanes of them can run at once.
    for (int i = 0; i < Manager_Racing::kAnimals; ++i) {
        race.animals[static_cast<size_t>(i)] = RaceAnimalPrefab(i);
        race.animalImages[static_cast<size_t>(i)] = kAnimalNames[i];
    }
    BuildWindow(race, *f.window);
    BuildRaceHud(race, hub);
    BuildWorld(race, laneStart);
    f.Finish();
    return race;
}

}  // namespace vrpg
