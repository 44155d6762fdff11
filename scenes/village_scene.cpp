/*
 * Assembles the village by calling the prefab builders in a fixed order and linking what they
 * return. BuildHub makes the interface root, the managers and the facility screens and returns
 * their pointers in a Hub, through which the later steps hand over the hero, the shop keeper, the
 * gate and the venture props. The hero comes before the opening parts, which look for the player
 * by tag, and the shop keeper before the villagers, who each get a pointer to her. The walkable
 * area is set last, from what has been placed by then.
 */
#include "scenes/village_scene.h"

#include <string>
#include <vector>

#include "core/equipment/equipment_manager.h"
#include "core/scene/camera_move_smooth.h"
#include "core/scene/joystick.h"
#include "core/scene/obstacle_check.h"
#include "core/scene/tags.h"
#include "core/scene/touch_sensitivity.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "facilities/fishing/manager_fishing.h"
#include "facilities/manager_carriage.h"
#include "facilities/manager_castle.h"
#include "facilities/manager_dog.h"
#include "facilities/manager_farm.h"
#include "facilities/manager_golem.h"
#include "facilities/manager_magic_potion.h"
#include "facilities/manager_mine.h"
#include "facilities/manager_personal_business.h"
#include "facilities/manager_pet.h"
#include "facilities/manager_port.h"
#include "facilities/manager_quest.h"
#include "facilities/manager_restaurant.h"
#include "facilities/manager_shop.h"
#include "facilities/manager_smithy.h"
#include "facilities/manager_training.h"
#include "facilities/racing/manager_racing.h"
#include "prefabs/ad_window.h"
#include "prefabs/castle_screen.h"
#include "prefabs/crop_field.h"
#include "prefabs/currency_hud.h"
#include "prefabs/dog_trainer_screen.h"
#include "prefabs/event_windows.h"
#include "prefabs/farm_screen.h"
#include "prefabs/fishing_spot.h"
#include "prefabs/golem_workshop_screen.h"
#include "prefabs/goods_list_screen.h"
#include "prefabs/hero_models.h"
#include "prefabs/magicmon_shop_screen.h"
#include "prefabs/peddler_window.h"
#include "prefabs/potion_workshop_screen.h"
#include "prefabs/quest_board_screen.h"
#include "prefabs/quit_dialog.h"
#include "prefabs/race_course.h"
#include "prefabs/restaurant_screen.h"
#include "prefabs/see_through_scenery.h"
#include "prefabs/shop_keeper.h"
#include "prefabs/smithy_screen.h"
#include "prefabs/sound_manager_prefab.h"
#include "prefabs/training_ground_screen.h"
#include "prefabs/ui_kit.h"
#include "prefabs/venture_screens.h"
#include "prefabs/village_characters.h"
#include "prefabs/village_gate.h"
#include "prefabs/village_house.h"
#include "prefabs/village_magicmons.h"
#include "prefabs/villager_windows.h"
#include "scenes/village_opening_parts.h"
#include "scenes/walkable_area.h"
#include "village/economy/money_ui_animation.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"
#include "village/villagers/lara_fsm.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

namespace {

// The street runs along x; the houses face it from the north (z 14) and the south (z -8),
// the shop stands at its east end, the gate in the south wall at x 0.
constexpr Vector3 kHeroStart{0, 0, -2};
constexpr Vector3 kShopCounter{26, 0, 1};
constexpr Vector3 kGate{0, 0, -20};
constexpr Vector3 kQuestBoard{5, 0, -15};
constexpr Vector3 kMagicmonPen{-14, 0, 6};
constexpr Vector3 kCameraOffset{0, 14, 12};
// The race runs along the street, east and back; the pond lies past the west end.
constexpr Vector3 kRaceStart{-20, 0, 0.2f};
constexpr Vector3 kFishingShore{-34, 0, 2};
// Must match an npcID in kResidents (Rayna's): it links the race screen, and BuildResidents uses
// it to pick the villager handed to the race manager.
constexpr int kRaceKeeperId = 12;
constexpr Vector3 kHouseBody{3, 4, 3};
// The shop keeper behind her counter, her wandering points east of it, so that only a walk
// to the counter passes its start trigger; point 2 carries the finish trigger.
constexpr ShopKeeperLayout kShopKeeper{
    {Vector3{28, 0, 1}, Vector3{31, 0, 3}, Vector3{32, 0, -2}, Vector3{34, 0, 2}, Vector3{33, 0, 0}}};
constexpr int kShopKeeperNpcId = 28;
// The venture props: the ship at the quay west of the street, the carriage yard and the mine
// train east of the shop.
constexpr Vector3 kQuay{-36, 0, -14};
constexpr Vector3 kCarriageYard{48, 0, -10};
constexpr Vector3 kMineTrain{40, 0, 14};
// The crop field south-west of the street (its first plot at the north-west corner).
constexpr Vector3 kCropField{-28, 0, -13};

// One villager; the row's rank in kResidents decides the house. The dialog ranges adjoin when
// dialogEnd is read as exclusive: Gregory has 70 to 72 and Hannah starts at 73. A villager with
// noHome set still gets a house built; the flag is only passed on to the layout.
struct Resident {
    const char* name;
    int npcID;
    int dialogFirst, dialogEnd;
    bool master;
    bool noHome;
};
// Facility owners first, then the other villagers.
constexpr Resident kResidents[] = {
    {"Gregory", 2, 70, 73, true, false},  {"Hannah", 3, 73, 76, true, false},
    {"Marco", 4, 76, 79, true, false},    {"Eliza", 5, 79, 82, true, false},
    {"Pippi", 6, 82, 85, true, false},    {"Bruno", 7, 85, 88, true, false},
    {"Vulcan", 8, 88, 91, true, false},   {"Hawk", 10, 91, 94, true, false},
    {"Oscar", 11, 94, 97, true, false},   {"Rayna", 12, 97, 100, true, false},
    {"Doug", 14, 112, 115, true, false},  {"Tommy", 0, 0, 5, false, false},
    {"Betty", 1, 5, 10, false, false},    {"Lucy", 9, 10, 15, false, true},
    {"Noah", 13, 20, 25, false, false},   {"Emily", 15, 25, 30, false, false},
    {"Sam", 16, 30, 35, false, false},    {"Clara", 17, 35, 40, false, false},
    {"Ben", 18, 40, 45, false, false},    {"Mia", 19, 45, 50, false, false},
    {"Jack", 20, 50, 55, false, false},   {"Olivia", 21, 55, 60, false, false},
    {"Harry", 22, 115, 120, false, true},
};
// Together with the 11 entries of kSouthHouseX this gives 23 plots, exactly one for each row of
// kResidents. A further resident needs another south entry first, or PlaceOf would read past the
// end of the array.
constexpr int kNorthHouses = 12;
// The south row leaves the way to the gate free.
constexpr float kSouthHouseX[] = {-26, -22, -18, -14, -10, -6, 6, 10, 14, 18, 22};

struct HousePlace {
    Vector3 house, door;
    float streetZ;
};
// Turns a rank in kResidents into a plot, the north row first. Rank 0 (Gregory) gets the house at
// x -22, z 14, with its door at z 11 and its lane at z 4. Rank 13 (Lucy) is index 1 of the south
// row: x -22, z -8, door at z -5, lane at z -2.2.
HousePlace PlaceOf(int i) {
    if (i < kNorthHouses) {
        const float x = -22 + 4.0f * static_cast<float>(i);
        // Houses stand 4 apart but their walks are 16.8 long, so neighbours overlap; alternating
        // lanes at z 4 and 5.2 keep adjacent ones off the same line.
        return {{x, 0, 14}, {x, 0, 11}, 4 + 1.2f * static_cast<float>(i % 2)};
    }
    const float x = kSouthHouseX[i - kNorthHouses];
    return {{x, 0, -8}, {x, 0, -5}, -1 - 1.2f * static_cast<float>(i % 2)};
}

// Point 0 at the door, 1 to 8 along the street before the house, 9 at the shop counter.
std::vector<Vector3> RouteOf(const HousePlace& p) {
    std::vector<Vector3> route{p.door};
    // Subtracting 4.5 centres the eight points on the house, from 8.4 on one side to 8.4 on the
    // other. For Gregory at x -22 they run from -30.4 to -13.6.
    for (int j = 1; j <= 8; ++j)
        route.push_back({p.house.x + (static_cast<float>(j) - 4.5f) * 2.4f, 0, p.streetZ});
    route.push_back(kShopCounter);
    return route;
}

GameObject& Marker(const std::string& name, Vector3 at, Transform* parent = nullptr) {
    GameObject* o = NewObject(name, parent);
    o->transform().SetPosition(at);
    return *o;
}

// Carries the pointers from BuildHub to the later steps. BuildHub sets every field, so those steps
// use them without null checks. The struct lives only as long as BuildVillageScene runs; whatever
// is needed afterwards must be stored in the components themselves.
struct Hub {
    GameObject* ui = nullptr;
    UI_NpcStateWindow* windows = nullptr;
    Manager_Quest* quest = nullptr;
    Manager_Racing* race = nullptr;
    Manager_Fishing* fishing = nullptr;
    MoneyUIAnimation* money = nullptr;
    Manager_Port* port = nullptr;
    Manager_Carriage* carriage = nullptr;
    Manager_Mine* mine = nullptr;
    Manager_Farm* farm = nullptr;
    Manager_Pet* pet = nullptr;
    Manager_PersonalBusiness* peddlers = nullptr;
};

// The currency display and the villager windows are built ahead of the facility screens, because
// the screens take the first and LinkFacilityScreen needs the second. Children added to the root
// later lie over earlier ones, so moving a call also changes what covers what.
Hub BuildHub() {
    Hub h;
    GameObject& ui = UiRoot("UIManager");
    ui.SetTag(kUIManagerTag);
    h.ui = &ui;
    if (Transform* es = ui.transform().Find("EventSystem"))
        ui.AddComponent<TouchSensitivity>().eventSystem = es->gameObject().GetComponent<EventSystem>();
    FillHeroModels(ui.AddComponent<Equipment_Manager>());

    // The stick's area lies under every window, so a window takes the taps on it.
    GameObject& area = UiPanel(ui, "StickArea", {320, 200}, {640, 400});
    Joystick& stick = area.AddComponent<Joystick>();
    GameObject& pad = UiPanel(area, "Pad", {200, 200}, {200, 200});
    stick.stick = &UiPanel(pad, "Knob", {200, 200}, {70, 70});
    stick.pad = &pad;
    // Hiding the pad hides the knob too, as its child; the area itself stays active.
    pad.SetActive(false);

    MoneyUIAnimation& money = BuildCurrencyHud(ui);
    h.windows = &BuildVillagerWindows(ui);
    h.quest = &BuildQuestBoardScreen(ui);
    h.quest->mAni = &money;
    // The number is the npcID the screen belongs to. Ids 2 to 14 are the facility owners in
    // kResidents, such as 3 for Hannah and the farm; 27, 29 and 30 have no row there, and 28 is
    // the shop keeper.
    LinkFacilityScreen(*h.windows, 27, *h.quest->questWindow, "QuestBoardButton");
    LinkFacilityScreen(*h.windows, 2, *BuildTrainingGroundScreen(ui, money).trainingWindow,
                       "TrainingGroundButton");
    LinkFacilityScreen(*h.windows, 4, *BuildRestaurantScreen(ui, money).restaurantWindow, "RestaurantButton");
    h.pet = &BuildMagicmonShopScreen(ui, money);
    money.mPet = h.pet;
    LinkFacilityScreen(*h.windows, 6, *h.pet->magicmonWindow, "MagicmonShopButton");
    BuildMagicmonPen(*h.pet, kMagicmonPen);
    h.farm = &BuildFarmScreen(ui, money);
    LinkFacilityScreen(*h.windows, 3, *h.farm->farmWindow, "FarmButton");
    Manager_MagicPotion& potions = BuildPotionWorkshopScreen(ui, money);
    LinkFacilityScreen(*h.windows, 5, *potions.magicPotionWindow, "PotionWorkshopButton");
    money.cardTableWindow = potions.cardTableRoot;  // the event clock counts the card game as busy
    // The peddlers still lack the player here; BuildHero sets their vPlayer once the avatar
    // exists.
    h.peddlers = &BuildPeddlers(ui, *h.windows, money);
    LinkFacilityScreen(*h.windows, 7, *BuildGolemWorkshopScreen(ui, money).golemWindow,
                       "GolemWorkshopButton");
    LinkFacilityScreen(*h.windows, 8, *BuildSmithyScreen(ui, money).smithyWindow, "SmithyButton");
    LinkFacilityScreen(*h.windows, 29, *BuildDogTrainerScreen(ui, money).dogWindow, "DogTrainerButton");
    h.port = &BuildPortScreen(ui, money);
    h.carriage = &BuildCarriageScreen(ui, money);
    h.mine = &BuildMineScreen(ui, money);
    // The venture managers took money when they were built, so the links back from money can only
    // be made now.
    money.mPort = h.port;
    money.mCarriage = h.carriage;
    money.mMine = h.mine;
    LinkFacilityScreen(*h.windows, 10, *h.port->ventureWindow, "PortButton");
    LinkFacilityScreen(*h.windows, 11, *h.carriage->ventureWindow, "CarriageButton");
    LinkFacilityScreen(*h.windows, 14, *h.mine->mineWindow, "MineButton");
    LinkFacilityScreen(*h.windows, 30, *BuildCastleScreen(ui, money).castleWindow, "CastleButton");
    // The shop keeper's id is linked twice: to the goods list here and to her level screen in
    // BuildShop, once she exists.
    LinkFacilityScreen(*h.windows, kShopKeeperNpcId, BuildGoodsListScreen(ui).gameObject(),
                       "GoodsListButton");
    BuildAdWindow(ui, money);
    // The one event window lives here, over the screens.
    GameObject* eventRoot = NewObject("EventWindowRoot", &ui.transform());
    eventRoot->AddComponent<RectTransform>();
    money.eventWindowRoot = eventRoot;
    money.eventWindow = EventMessageTemplate();
    money.eventWindow02 = RaidAlarmTemplate();
    h.money = &money;
    h.race = &BuildRaceCourse(ui, money, kRaceStart);
    LinkFacilityScreen(*h.windows, kRaceKeeperId, *h.race->racingWindow, "AnimalRaceButton");
    h.race->stateWindow = h.windows->npcStateWindow;
    h.fishing = &BuildFishingSpot(ui, money, kFishingShore);
    money.fishingWindow = h.fishing->fishingUIRoot;
    money.mRacing = h.race;
    // The ad corner stays out of the way while a race or fishing runs.
    if (Transform* corner = ui.transform().Find("AdsCorner")) {
        h.race->saleIconWindow = &corner->gameObject();
        h.fishing->saleIconWindow = &corner->gameObject();
    }
    BuildQuitDialog(ui);
    return h;
}

// Needs a filled Hub: the stick, the peddlers, the race and the fishing were all made before there
// was a hero or a camera, and they get them here.
void BuildHero(Hub& hub) {
    VillagePlayer& hero = BuildVillageAvatar(kHeroStart);
    // A child of the hero, so the point tagged for the camera moves with the avatar.
    GameObject* camTarget = NewObject("CameraTarget", &hero.transform());
    camTarget->SetTag(kCamTag);
    if (Joystick* stick = hub.ui->GetComponentInChildren<Joystick>(true)) stick->player = &hero;
    hub.peddlers->vPlayer = &hero;

    GameObject& camera = Marker("Main Camera", kHeroStart + kCameraOffset);
    camera.SetTag(kMainCameraTag);
    camera.AddComponent<Camera>();
    // The camera must already stand at its place, (0, 14, 10), because the direction to the hero
    // is worked out from there.
    camera.transform().LookAt(kHeroStart);
    camera.AddComponent<CameraMoveSmooth>();
    camera.AddComponent<ObstacleCheck>();
    // The race and the fishing share the village camera as their slot 0.
    hub.race->cameras[0] = &camera;
    hub.fishing->cameras[0] = &camera;
}

// The shop keeper must exist already, since every villager is given her object as laraPosition.
// The counter i runs in step with kResidents, so reordering the rows moves people to other houses.
void BuildResidents(GameObject& shopKeeper, Hub& hub) {
    int i = 0;
    for (const Resident& r : kResidents) {
        const HousePlace place = PlaceOf(i++);
        GameObject& house =
            BuildHouse(std::string(r.name) + "House", place.house, place.door, r.master ? 10.0f : 20.0f);
        AddSeeThroughBody(house, std::string(r.name) + "HouseWalls", kHouseBody);
        VillagerLayout villager{r.name,   r.npcID,  r.dialogFirst, r.dialogEnd,
                                r.master, r.noHome, RouteOf(place)};
        NPCFSM& v = BuildVillager(&house.transform(), villager);
        v.laraPosition = &shopKeeper;
        // The race manager gets its keeper from among the ordinary villagers; the speech bubble is
        // linked only if the villager has a child of that name.
        if (r.npcID == kRaceKeeperId) {
            hub.race->daveFSM = &v;
            if (Transform* bubble = v.transform().Find("SpeechBubble_Canvas"))
                hub.race->daveSpeechBubble = &bubble->gameObject();
        }
    }
}

// Builds the keeper, then what depends on her: the link from money, her level screen and the
// villagers. The landmark stands 3 east of the counter, at x 29.
void BuildShop(Hub& hub) {
    Marker("LaraShop", kShopCounter + Vector3(3, 0, 0)).SetTag(kLandmarkTag);
    LaraFSM& lara = BuildShopKeeper(kShopKeeper, *hub.money);
    lara.npcID = kShopKeeperNpcId;
    hub.money->lara = &lara;
    // The only link given a position of its own, as this is the second button under the shop
    // keeper's id.
    LinkFacilityScreen(*hub.windows, kShopKeeperNpcId, BuildLaraLevelScreen(*hub.ui, *hub.money, lara),
                       "LaraLevelButton", {300, 470});
    BuildResidents(lara.gameObject(), hub);
}

void BuildVentureProps(Hub& hub) {
    BuildShip(*hub.port, kQuay);
    BuildCarriage(*hub.carriage, kCarriageYard);
    BuildMineTrain(*hub.mine, kMineTrain);
}

void BuildQuestGate(Hub& hub) {
    Marker("QuestBoard", kQuestBoard).SetTag(kLandmarkTag);  // tagged for the front end's map
    VillageGate gate = BuildVillageGate(kGate);
    // The quest manager was built with the hub, before the gate, so the gate's effect and
    // animation reach it only here.
    hub.quest->gateFx = gate.gateFx;
    hub.quest->ani = gate.ani;
}

}  // namespace

void BuildVillageScene() {
    BuildStateObject(*NewObject("DataManager"));
    BuildSoundManager();
    Hub hub = BuildHub();
    // Has to run before BuildVillageOpeningParts, which finds the hero by tag to give the avatar
    // its guidance.
    BuildHero(hub);

    BuildShop(hub);
    BuildVentureProps(hub);
    BuildQuestGate(hub);
    BuildCropField(*hub.ui, *hub.farm, kCropField);
    // Uses the same centre as BuildMagicmonPen in BuildHub, so moving kMagicmonPen moves both.
    BuildPetFarmAreas(*hub.pet, kMagicmonPen, kMagicmonPenRadius);
    BuildVillageOpeningParts(*hub.ui);
    // Has to stay last, because objects placed afterwards do not widen the area. The house sites
    // at z 32, for example, push its north edge to at least z 42 with the default margin of 10.
    SetWalkableAreaFromLayout();
}

}  // namespace vrpg
