/*
 * Builds the village fishing spot around one Manager_Fishing, which ends up with pointers to the
 * pieces made here. BuildFishingSpot puts the manager on a trigger area, then BuildWorld places
 * the angler, bobber, line, points and camera, and BuildScreens makes the hub's button, screen and
 * windows. Control runs both ways: buttons call manager methods by name, while the angler and the
 * bobber hold a pointer back to the manager. World positions are offsets from `shore`, so the
 * whole spot moves with that one value.
 */
#include "prefabs/fishing_spot.h"

#include <string>

#include "core/scene/hide_object.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/fishing/angler_fsm.h"
#include "facilities/fishing/bobber_process.h"
#include "facilities/fishing/fishing_line_draw.h"
#include "facilities/fishing/manager_fishing.h"
#include "prefabs/ui_kit.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

namespace {
constexpr int kRankStars = 5;

// Made once and shared. The int parameter picks the state: 0 is Idle and 20 to 25 are the fishing
// states, so these numbers must agree with the code that sets it. The clip events call methods by
// name: in the casting clip, 1.0 long, the sound comes at 0.1 and the cast itself at 0.5.
AnimatorControllerRef AnglerController() {
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "angler";
        c->AddParameter("state", AnimatorParameterType::Int);
        auto& base = c->AddLayer("Base", "Idle");
        base.AddState("Idle", MakeClip("Idle", 1.5f, AnimationWrapMode::Loop));
        base.AddState("FishingCasting", MakeClip("FishingCasting", 1.0f, AnimationWrapMode::Once,
                                                 {ClipEvent(0.1f, method::kFrameEvent_CastingSound),
                                                  ClipEvent(0.5f, method::kFrameEvent_Casting)}));
        base.AddState("FishingIdle", MakeClip("FishingIdle", 1.5f, AnimationWrapMode::Loop));
        base.AddState("FishingHooking", MakeClip("FishingHooking", 0.5f, AnimationWrapMode::Once));
        base.AddState("FishingPull", MakeClip("FishingPull", 0.6f, AnimationWrapMode::Loop));
        base.AddState("FishingUntie", MakeClip("FishingUntie", 0.6f, AnimationWrapMode::Loop));
        base.AddState("FishingFail", MakeClip("FishingFail", 1.0f, AnimationWrapMode::Once,
                                              {ClipEvent(0.2f, method::kFrameEvent_FailSound)}));
        AddIntStateRules(base, "state",
                         {{0, "Idle"},
                          {20, "FishingCasting"},
                          {21, "FishingIdle"},
                          {22, "FishingHooking"},
                          {23, "FishingPull"},
                          {24, "FishingUntie"},
                          {25, "FishingFail"}});
        return AnimatorControllerRef(c);
    }();
    return controller;
}

// Sets the world position after the parent is given, so `at` means the same point with or without
// a parent.
GameObject& Place(const std::string& name, Vector3 at, Transform* parent = nullptr) {
    GameObject* o = NewObject(name, parent);
    o->transform().SetPosition(at);
    return *o;
}

void BuildWorld(Manager_Fishing& spot, Vector3 shore) {
    GameObject* group = NewObject("FishingPond");
    Transform& g = group->transform();

    GameObject& anglerObject = Place("Angler", shore, &g);
    anglerObject.AddComponent<Animator>().SetController(AnglerController());
    auto& angler = anglerObject.AddComponent<AnglerFSM>();
    angler.fishing = &spot;
    angler.fManager = &spot;
    spot.angler = &angler;

    // The tip hangs on the group and not on the angler, so it does not follow the angler's object;
    // the bobber starts here and the line has its origin here.
    GameObject& rodTip = Place("RodTip", shore + Vector3(0, 1.5f, 0.8f), &g);
    spot.bobberStartPoint = &rodTip;
    spot.takePoint = &Place("TakePoint", shore + Vector3(0, 0, 0.5f), &g);
    // The points run from x -2.5 to 2.5, with z stepping 5.0, 5.2, 5.4 and repeating: point 4 is
    // at x 1.5 and z 5.2, as 4 % 3 is 1.
    for (int i = 0; i < 6; ++i)
        spot.castingPoints[static_cast<size_t>(i)] = &Place(
            "CastingPoint" + std::to_string(i),
            shore + Vector3(-2.5f + 1.0f * static_cast<float>(i), 0, 5.0f + 0.2f * static_cast<float>(i % 3)),
            &g);

    GameObject& ripple = Place("Ripple", shore + Vector3(0, 0, 5), &g);
    ripple.AddComponent<HideObject>().hideTime = 1;
    ripple.SetActive(false);

    GameObject& bobberObject = Place("Bobber", rodTip.transform().position(), &g);
    bobberObject.SetTag(kLandmarkTag);  // on the front end's map, with its dips
    auto& ani = bobberObject.AddComponent<Animation>();
    ani.AddClip(MakeClip("Idle", 1.0f, AnimationWrapMode::Loop));
    ani.AddClip(MakeClip("True_Down", 1.5f));
    ani.AddClip(MakeClip("Fail_Down", 0.8f));
    ani.AddClip(MakeClip("Zigzag", 1.0f, AnimationWrapMode::Loop));
    ani.clip = ani.GetClip("Idle");
    auto& bobber = bobberObject.AddComponent<BobberProcess>();
    bobber._ani = &ani;
    bobber.fManager = &spot;
    bobber.rippleFx = &ripple;
    // The model is a separate child, so it follows the bobber and can be hidden while the bobber's
    // own components go on running.
    bobber.model = NewObject("BobberModel", &bobberObject.transform());
    for (int i = 0; i < 4; ++i)
        bobber._runwayPoint[static_cast<size_t>(i)] =
            &Place("FishRunPoint" + std::to_string(i),
                   shore + Vector3(-3.0f + 2.0f * static_cast<float>(i), 0, 7), &g);
    spot.bobber = &bobber;

    GameObject& line = Place("FishingLine", shore, &g);
    line.AddComponent<LineRenderer>();
    auto& draw = line.AddComponent<FishingLineDraw>();
    draw.origin = &rodTip;
    draw.target = &bobberObject;
    spot.fishingLine = &line;

    GameObject& camera = Place("FishingCamera", shore + Vector3(0, 5, -6), &g);
    camera.SetTag(kMainCameraTag);
    camera.AddComponent<Camera>();
    // Must follow the placing above, since the direction depends on the camera's position: 5 up
    // and 6 back, aimed at a point 4 ahead of the angler.
    camera.transform().LookAt(shore + Vector3(0, 0, 4));
    spot.cameras[1] = &camera;
}

// The result window's rows: which label stands beside which value.
struct ResultRow {
    int label, value;  // indexes of fishUiText and fishTexts; -1 for none
};
// Read from top to bottom, one line of the window each. Labels and values are not numbered in
// step: label 2 stands beside value 5, on the seventh line at height 340. The first line has a
// label only and the last a value only.
constexpr ResultRow kResultRows[] = {{6, -1}, {0, 0}, {1, 1}, {3, 2}, {4, 3}, {5, 4}, {2, 5}, {-1, 6}};

void BuildResultRows(Manager_Fishing& spot, GameObject& w) {
    float y = 580;
    for (const ResultRow& row : kResultRows) {
        // -1 must be skipped before the cast, since as a size_t it would become a huge index.
        if (row.label >= 0)
            spot.fishUiText[static_cast<size_t>(row.label)] =
                &UiLabel(w, "FishResultLabel" + std::to_string(row.label), "", {480, y}, {240, 34});
        if (row.value >= 0)
            spot.fishTexts[static_cast<size_t>(row.value)] =
                &UiLabel(w, "FishResultValue" + std::to_string(row.value), "", {720, y}, {240, 34});
        y -= 40;
    }
}

void BuildScreens(Manager_Fishing& spot, GameObject& hub) {
    Button& enter = UiButton(hub, "FishingButton", "Fish", {1140, 220}, {180, 70});
    enter.onClick.BindMethod(spot, method::kButtonEvent_FishingModeStart);
    spot.button_Fishing = &enter.gameObject();

    GameObject& root = UiPanel(hub, "FishingScreen", {640, 70}, {1280, 140});
    spot.fishingUIRoot = &root;
    auto button = [&](const char* name, const char* caption, float x, const char* handler) -> GameObject* {
        Button& b = UiButton(root, name, caption, {x, 60}, {170, 64});
        b.onClick.BindMethod(spot, handler);
        return &b.gameObject();
    };
    spot.button_FishingEnd = button("FishingEndButton", "Leave", 140, method::kButtonEvent_FishingModeEnd);
    spot.button_Ranking =
        button("FishingRankingButton", "Records", 340, method::kButtonEvent_RankingWindowOpen);
    spot.button_Casting = button("CastButton", "Cast", 940, method::kButtonEvent_Casting);
    spot.button_Reel = button("ReelButton", "Reel", 1140, method::kButtonEvent_Reel);
    spot.Gauges = &UiGauge(root, "TensionGauge", {640, 110}, {400, 22});

    GameObject& result = UiPanel(hub, "FishingResultWindow", {640, 400}, {760, 440});
    BuildResultRows(spot, result);
    spot.fishBaseImage = UiPanel(result, "FishPicture", {920, 520}, {120, 90}).GetComponent<Image>();
    // Appended in order, so index i is star i, at x 860, 886, 912, 938 and 964; 26 apart and 22
    // wide leaves gaps of 4.
    for (int i = 0; i < kRankStars; ++i)
        spot.classImages.emplace_back(&UiPanel(result, "RankStar" + std::to_string(i),
                                               {860 + 26.0f * static_cast<float>(i), 450}, {22, 22}));
    spot.expGage = &UiGauge(result, "FishingExpBar", {720, 240}, {240, 14});
    UiButton(result, "FishingResultCloseButton", "OK", {640, 215}, {180, 56})
        .onClick.BindMethod(spot, method::kButtonEvent_ResultClose);
    spot.window_Result = &result;

    GameObject& record = UiPanel(hub, "NewRecordWindow", {640, 630}, {520, 170});
    // The first two lines are centred in the window; the last two move left to 560 to stand beside
    // the gold and spirit experience values at 760, which use the same heights, 625 and 590.
    const Vector2 recordAt[4] = {{640, 695}, {640, 660}, {560, 625}, {560, 590}};
    for (int i = 0; i < 4; ++i)
        spot.recordText[static_cast<size_t>(i)] =
            &UiLabel(record, "RecordLabel" + std::to_string(i), "", recordAt[i], {220, 32});
    spot.recordSetText[0] = &UiLabel(record, "RecordGold", "", {760, 625}, {150, 32});
    spot.recordSetText[1] = &UiLabel(record, "RecordSpiritExp", "", {760, 590}, {150, 32});
    record.SetActive(false);
    spot.newRecordWindow = &record;

    GameObject& ranking = UiPanel(hub, "FishRankingWindow", {640, 400}, {800, 600});
    for (int i = 0; i < 3; ++i)
        spot.RankingText[static_cast<size_t>(i)] =
            &UiLabel(ranking, "RankingLabel" + std::to_string(i), "",
                     {400 + 240.0f * static_cast<float>(i), 680}, {220, 28});
    for (int k = 0; k < Manager_Fishing::kKinds; ++k) {
        // Rows go down by 22 from 655. The window is 600 high around 400, so its lower edge is at
        // 100 and 25 rows fit: the last of them, at 127, ends at 117.
        const float y = 655 - 22.0f * static_cast<float>(k);
        const std::string n = std::to_string(k);
        spot.RankingFishNameText[static_cast<size_t>(k)] =
            &UiLabel(ranking, "RankingFish" + n, "", {400, y}, {220, 20});
        spot.RankingFishLangthText[static_cast<size_t>(k)] =
            &UiLabel(ranking, "RankingLength" + n, "", {640, y}, {220, 20});
        spot.RankingFUserNameText[static_cast<size_t>(k)] =
            &UiLabel(ranking, "RankingHolder" + n, "", {880, y}, {220, 20});
    }
    spot.rankingWindow = &ranking;

    // The close button of this window hides it directly, without a call to the manager.
    GameObject& caution = UiPanel(hub, "FishingCautionWindow", {640, 400}, {560, 200});
    spot.cautionText = &UiLabel(caution, "cautionText", "", {640, 420}, {520, 90});
    UiButton(caution, "FishingCautionCloseButton", "OK", {640, 345}, {180, 56})
        .onClick.BindSetActive(caution, false);
    spot.cautionWindow = &caution;
}
}  // namespace

Manager_Fishing& BuildFishingSpot(GameObject& hub, MoneyUIAnimation& money, Vector3 shore) {
    GameObject& area = Place("FishingSpot", shore + Vector3(0, 0, -1.5f));
    area.SetTag(kLandmarkTag);
    auto& box = area.AddComponent<BoxCollider>();
    box.isTrigger = true;
    // With the area 1.5 behind the angler, a depth of 3 covers z -3 to 0 measured from the shore
    // point, so the trigger ends where the angler stands. The centre 1 up puts the box, 2 high, on
    // the ground.
    box.size = {4, 2, 3};
    box.center = {0, 1, 0};
    // The manager sits on the same object as the trigger collider, so that object's trigger events
    // can reach it.
    auto& spot = area.AddComponent<Manager_Fishing>();
    spot.mAni = &money;
    BuildWorld(spot, shore);
    BuildScreens(spot, hub);
    return spot;
}

}  // namespace vrpg
