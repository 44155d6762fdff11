/*
 * Adds the parts that serve a new player and the village's growth to an existing hub, and wires
 * them together by pointer. The GuidanceProcess is made first, because the guide markers are
 * stored in it and the ranked board, Caley and the hero's avatar refer to it. The construction
 * screen comes next: the sites fill its lists, and the sign boards copy its button and window, so
 * both need it to exist. The opening window is built last so that it lies over the rest of the
 * hub.
 */
#include "scenes/village_opening_parts.h"

#include <string>

#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/construction/manager_building.h"
#include "prefabs/opening_characters.h"
#include "prefabs/ui_kit.h"
#include "ranked/hexagon_board_controller.h"
#include "village/economy/money_ui_animation.h"
#include "village/opening/guidance_process.h"
#include "village/opening/guidance_text.h"
#include "village/opening/sign_board_controller.h"
#include "village/village_player.h"
#include "village/villagers/caley_fsm.h"

namespace vrpg {

namespace {

constexpr int kShopSites = 13;
constexpr int kHouseSites = 12;
// Shop sites in a row behind the north houses, house sites behind them; each sign board
// stands in front of its site, toward the street.
constexpr float kShopRowZ = 24, kHouseRowZ = 32, kSiteSpacing = 5, kSignOffsetZ = -3;
constexpr Vector3 kHexagonBoard{-15, 0, -16};
constexpr Vector3 kMarkerHeight{0, 3.5f, 0};
// Descriptions: the sites (shop i: 456 + i, any house: 469), the marker titles (shop i:
// 470 + i) and lines.
constexpr int kShopSiteText = 456, kHouseSiteText = 469, kShopTitle = 470;
constexpr int kFirstSiteInfo = 483, kNextSiteInfo = 484, kFindCaleyInfo = 485, kCaleyTitle = 486;
constexpr int kRankedTitle = 412, kRankedInfo = 402;

// Shop 0 stands at x -30 and shop 12 at x 30, so the row is centred on x 0.
Vector3 ShopSite(int i) { return {-30 + kSiteSpacing * static_cast<float>(i), 0, kShopRowZ}; }
// The half-spacing shift puts each house behind the gap between two shops: house 0 at x -27.5 lies
// between the shops at -30 and -25.
Vector3 HouseSite(int i) { return {-27.5f + kSiteSpacing * static_cast<float>(i), 0, kHouseRowZ}; }

// The position is a world position even under a parent, so an effect inside a shop is given the
// same ShopSite(i) as the shop itself.
GameObject& Place(const std::string& name, Vector3 at, Transform* parent = nullptr, bool shown = true) {
    GameObject* o = NewObject(name, parent);
    o->transform().SetPosition(at);
    o->SetActive(shown);
    return *o;
}

BoxCollider& AddTrigger(GameObject& o, Vector3 size) {
    auto& box = o.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    // Lifts the box by half its height so that its bottom rests at the object's origin: a height
    // of 2 gives a centre at y 1 and a span from 0 to 2.
    box.center = {0, size.y / 2, 0};
    return box;
}

// A marker floating over what it points at: a world canvas with its title and line.
GameObject& Marker(const std::string& name, Vector3 at, int title, int info, Transform* parent = nullptr) {
    // Created inactive. Only the text numbers are set here; slot 0 of guideText is the title and
    // slot 1 the line.
    GameObject& marker = Place(name, at + kMarkerHeight, parent, false);
    marker.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    auto& texts = marker.AddComponent<GuidanceText>();
    texts.titleTextNumber = title;
    texts.inFoTextNumber = info;
    texts.guideText[0] = &NewObject("Title", &marker.transform())->AddComponent<Text>();
    texts.guideText[1] = &NewObject("Info", &marker.transform())->AddComponent<Text>();
    return marker;
}

// The lists are indexed by site number, so shop[i], shopRuin[i] and the boardShopIndex of a sign
// must mean the same place; keep the pushes in step with the loop. Building and ruin are both
// created active on one spot, and only the building's Fx child starts hidden.
void BuildSites(Manager_Building& screen) {
    GameObject& sites = Place("BuildingSites", {});
    for (int i = 0; i < kShopSites; ++i) {
        const std::string n = std::to_string(i);
        GameObject& shop = Place("Shop" + n, ShopSite(i), &sites.transform());
        Place("Fx", ShopSite(i), &shop.transform(), false);
        screen.shop.push_back(&shop);
        screen.shopRuin.push_back(&Place("ShopRuin" + n, ShopSite(i), &sites.transform()));
    }
    for (int i = 0; i < kHouseSites; ++i) {
        const std::string n = std::to_string(i);
        GameObject& house = Place("House" + n, HouseSite(i), &sites.transform());
        Place("Fx", HouseSite(i), &house.transform(), false);
        screen.house.push_back(&house);
        screen.houseRuin.push_back(&Place("HouseRuin" + n, HouseSite(i), &sites.transform()));
    }
}

// One board per site, the first shop's board first: Caley's opening line shows it.
void BuildSignBoards(Manager_Building& screen) {
    GameObject& boards = Place("SignBoards", {});
    // Only the index of the board's own kind is written; the other keeps its default, so the two
    // flags tell which one counts.
    auto board = [&](const std::string& name, Vector3 site, bool isShop, int index, int description) {
        GameObject& o = Place(name, site + Vector3(0, 0, kSignOffsetZ), &boards.transform());
        AddTrigger(o, {4, 2, 4});
        auto& sign = o.AddComponent<SignBoardController>();
        sign.isBoardShop = isShop;
        sign.isBoardHouse = !isShop;
        (isShop ? sign.boardShopIndex : sign.boardHouseIndex) = index;
        sign.boardDescriptionIndex = description;
        // These pointers are copied, so BuildConstructionScreen must have set both before any
        // board is made.
        sign.buildingButton = screen.buildingButton;
        sign.buildingWindow = screen.buildingWindow;
        screen.signBoards.push_back(&o);
    };
    for (int i = 0; i < kShopSites; ++i)
        board("SignBoard_Shop" + std::to_string(i), ShopSite(i), true, i, kShopSiteText + i);
    // House boards follow the 13 shop boards in the list: house i sits at signBoards[13 + i],
    // while its boardHouseIndex stays i.
    for (int i = 0; i < kHouseSites; ++i)
        board("SignBoard_House" + std::to_string(i), HouseSite(i), false, i, kHouseSiteText);
}

// Puts the manager on the hub and gives it the widgets it works with. Creation order is stacking
// order: the window, then the block window over it, then the caution message. A null money is
// accepted, since it is only stored.
Manager_Building& BuildConstructionScreen(GameObject& hub, MoneyUIAnimation* money) {
    Manager_Building& screen = hub.AddComponent<Manager_Building>();
    screen.mAni = money;

    Button& open = UiButton(hub, "BuildingButton", "Construction", {1120, 220}, {200, 80});
    open.onClick.BindMethod(screen, method::kButtonEvent_BuildingWindowOpen);
    screen.buildingButton = &open.gameObject();
    open.gameObject().SetActive(false);

    GameObject& window = UiPanel(hub, "BuildingWindow", {640, 360}, {760, 440});
    screen.buildingWindow = &window;
    screen.explanation = &UiLabel(window, "ExplanationText", "", {640, 520}, {700, 70});
    for (int i = 0; i < 3; ++i)
        screen.stuffsText[i] = &UiLabel(window, "StuffText" + std::to_string(i), "",
                                        {640, 440 - 44.0f * static_cast<float>(i)}, {600, 40});
    Button& make = UiButton(window, "MakeBuildingButton", "", {540, 210}, {260, 70});
    make.onClick.BindMethod(screen, method::kButtonEvent_MakeBuilding);
    screen.buttonText = &UiCaption(make);
    UiButton(window, "BuildingCloseButton", "X", {840, 210}, {140, 70}).onClick.BindSetActive(window, false);
    window.SetActive(false);

    // Over the window while a build runs, with the build's gauge.
    GameObject& block = UiPanel(hub, "BuildingBlockWindow", {640, 360}, {760, 440});
    screen.jobGauge = &UiGauge(block, "BuildingGauge", {640, 360}, {600, 30});
    screen.jobGauge->SetFillAmount(0);
    screen.blockWindow = &block;
    block.SetActive(false);

    screen.cautionWindow = &UiMessageWindow(hub, "BuildingCautionWindow", screen.cautionText);
    return screen;
}

// Shares one board among three holders: its own controller gets the windows and buttons, the
// guidance gets the marker, and the construction screen gets the sign and the trigger box.
void BuildRankedBoard(GameObject& hub, GuidanceProcess& guidance, Manager_Building& screen) {
    GameObject& root = Place("HexagonBoard", kHexagonBoard);
    BoxCollider& trigger = AddTrigger(root, {4, 2, 4});
    auto& board = root.AddComponent<HexagonBoardController>();
    board.guidance = &guidance;
    board.signBoardObj = &Place("HexagonSign", kHexagonBoard, &root.transform());
    board.hexagonFx = &Place("HexagonFx", kHexagonBoard, &root.transform(), false);
    guidance.guide_Hexagon = &Marker("guide_Hexagon", kHexagonBoard, kRankedTitle, kRankedInfo);

    GameObject& notice = UiPanel(hub, "HexagonLockedWindow", {640, 360}, {620, 260});
    board.boardText[0] = &UiLabel(notice, "HexagonLockedTitle", "", {640, 430}, {560, 44});
    board.boardText[1] = &UiLabel(notice, "HexagonLockedText", "", {640, 370}, {560, 70});
    UiButton(notice, "HexagonLockedClose", "OK", {640, 275}, {180, 60}).onClick.BindSetActive(notice, false);
    notice.SetActive(false);
    board.hexagonWindow = &notice;

    Button& enter = UiButton(hub, "HexagonEnterButton", "▶", {1120, 320}, {200, 80});
    enter.onClick.BindMethod(board, method::kButtonEvent_GoHexagonBattle);
    enter.gameObject().SetActive(false);
    board.hexagonButton = &enter.gameObject();
    board.cautionWindow = &UiMessageWindow(hub, "HexagonCautionWindow", board.cautionText);

    screen.hexagonSignBoard = board.signBoardObj;
    screen.hexagonBoardCollider = &trigger;
}

// The first guide stands apart because its info line differs, 483 instead of 484. For the others
// kGuideShopOrder names the shop: an entry of 4 gives a marker over x -10, z 24 with title 474.
// The loop starts at 1, so entry 0 of the order is not read here.
void BuildGuides(GuidanceProcess& guidance) {
    guidance.guides[0] = &Marker("guide_FirstSite", ShopSite(0), kShopTitle, kFirstSiteInfo);
    for (int i = 1; i < kGuideCount; ++i) {
        const int shop = kGuideShopOrder[i];
        guidance.guides[i] =
            &Marker("guide_Shop" + std::to_string(shop), ShopSite(shop), kShopTitle + shop, kNextSiteInfo);
    }
}

// Over everything else on the hub, so that nothing can be pressed before it is closed.
void BuildOpeningWindow(GameObject& hub, MoneyUIAnimation& money, GuidanceProcess& guidance) {
    money.guidance = &guidance;
    // The cover is created before the window, so the window and its close button lie above it and
    // can still be pressed.
    money.allBlockWindow = &UiCover(hub, "AllBlockWindow");
    GameObject& window = UiPanel(hub, "OpeningWindow", {640, 360}, {760, 320});
    money.openingWindow = &window;
    money.openingText = &UiLabel(window, "OpeningText", "", {640, 400}, {700, 140});
    UiButton(window, "OpeningCloseButton", "OK", {640, 255}, {200, 64})
        .onClick.BindMethod(money, method::kButtonEvent_OpeningWindowClose);
}

void BuildCharacters(GuidanceProcess& guidance) {
    // Caley keeps to the quest board by the gate, out of the street's traffic.
    CaleyFSM& caley =
        BuildCaley({Vector3{3, 0, -13}, {7, 0, -13}, {7, 0, -16}, {3, 0, -16}, {5, 0, -14.5f}}, &guidance);
    // Parented to Caley, so the marker moves along on the walk; its start position is taken from
    // where Caley stands now.
    guidance.guide_Caley =
        &Marker("guide_Caley", caley.transform().position(), kCaleyTitle, kFindCaleyInfo, &caley.transform());
    BuildAlbert({Vector3{-14, 0, -14}, {-10, 0, -14}, {-10, 0, -17}, {-14, 0, -17}, {-12, 0, -15}});
    BuildDog({Vector3{-3, 0, 1}, {3, 0, 1}, {3, 0, -4}, {-3, 0, -4}, {0, 0, -1}});
}

}  // namespace

void BuildVillageOpeningParts(GameObject& hub) {
    GuidanceProcess& guidance = NewObject("Guidance")->AddComponent<GuidanceProcess>();
    // The true argument also finds the component on inactive objects. If the hub has none, the
    // construction screen keeps a null mAni and the opening window is left out.
    MoneyUIAnimation* money = hub.GetComponentInChildren<MoneyUIAnimation>(true);
    Manager_Building& screen = BuildConstructionScreen(hub, money);
    screen.guidance = &guidance;
    BuildSites(screen);
    BuildSignBoards(screen);
    BuildGuides(guidance);
    BuildRankedBoard(hub, guidance, screen);
    BuildCharacters(guidance);
    // The hero must already be in the scene to be found by tag; without one, or without a
    // VillagePlayer on it, the link is skipped.
    if (GameObject* hero = FindWithTag(kPlayerTag))
        if (auto* avatar = hero->GetComponent<VillagePlayer>()) avatar->guidance = &guidance;
    if (money) BuildOpeningWindow(hub, *money, guidance);
}

}  // namespace vrpg
