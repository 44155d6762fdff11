/*
 * Assembles the opening tutorial: the party, camera, music and battle HUD first, then an
 * OpeningManager that receives references to them along with the spawn points, gate and windows.
 * The order matters because the camera and the manager need the hero, and the windows are built on
 * the HUD and bound to the manager. Parts of the shared HUD that the tutorial has no use for are
 * detached and hidden here.
 */
#include "scenes/opening_scene.h"

#include <string>

#include "combat/party/battle_joystick.h"
#include "combat/party/battle_player.h"
#include "core/scene/method_names.h"
#include "core/state/data_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "prefabs/battle_hud.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_party.h"
#include "prefabs/ui_kit.h"
#include "scenes/battle_scene_parts.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/story/opening_manager.h"

namespace vrpg {
namespace {

constexpr Vector3 kPartyStart{0, 0, -24};
constexpr Vector3 kPlayerSpawn{0, 0, -20};
constexpr Vector3 kSecondDialogPoint{0, 0, 0};
constexpr Vector3 kMonsterPoints[] = {{-6, 0, 12}, {0, 0, 15}, {6, 0, 12}};
constexpr Vector3 kGate{0, 0, 30};

GameObject* Point(const std::string& name, Vector3 at) {
    GameObject* p = NewObject(name);
    p->transform().SetPosition(at);
    return p;
}

// Builds the dialog, the blocking cover and the tutorial panel on the HUD, and gives the manager
// both the windows and the button presses. The manager must already exist, since the buttons are
// bound to it.
void BuildWindows(GameObject& canvas, OpeningManager& opening) {
    GameObject& dialog = UiPanel(canvas, "DialogWindow", {640, 140}, {1000, 200});
    opening.dialogWindow = &dialog;
    opening.speechText = &UiLabel(dialog, "SpeechText", "", {600, 150}, {860, 150});
    Button& next = UiButton(dialog, "DialogButton", "▶", {1080, 90}, {90, 60});
    next.onClick.BindMethod(opening, method::kButtonEvent_DialogButton);
    opening.dialogButton = &next;
    dialog.SetActive(false);

    GameObject& block = UiCover(canvas, "BlockWindow");
    opening.blockWindow = &block;
    // The dialog sits above the block so that its button stays in reach.
    dialog.transform().SetAsLastSibling();

    // Created after the dialog was moved to the end, so the panel comes later among the siblings
    // than both the dialog and the block.
    GameObject& panel = UiPanel(canvas, "TutorialWindow", {640, 380}, {900, 560});
    // Ten lines, 46 apart, run from y 620 down to 620 - 46 * 9 = 206, which keeps the last one
    // clear of the OK button at y 130.
    for (int i = 0; i < 10; ++i)
        opening.tutorialText.push_back(&UiLabel(panel, "TutorialText" + std::to_string(i), "",
                                                {640, 620 - 46.0f * static_cast<float>(i)}, {840, 40}));
    UiButton(panel, "TutorialButton", "OK", {640, 130}, {200, 60})
        .onClick.BindMethod(opening, method::kButtonEvent_TutorialButton);
    opening.tutorialWindow = &panel;
    panel.SetActive(false);
}

}  // namespace

void BuildOpeningScene() {
    BuildStateObject(*NewObject("DataManager"));
    NewObject("Ground_Opening");

    GameObject& party = BuildStageParty(kPartyStart, false);
    // The party must have a direct child called "Player"; the result is used without a null check,
    // and the camera, agent list and player reference below all depend on it.
    GameObject& hero = party.transform().Find("Player")->gameObject();
    BuildBattleCamera(hero);
    BuildSoundManager("Opening");
    GameObject& ui = BuildBattleHud();
    // The tutorial has no food time and no quest: it ends only through its gate.
    auto& hud = *ui.GetComponent<UI_InterFaceManager>();
    hud.isNotUseFoodTime = true;
    // The HUD manager's references are cleared as well as the objects being hidden below, so it no
    // longer holds the quest text and gauge.
    hud.setText[3] = nullptr;
    hud.questGauge = nullptr;
    // These names must match the children of the HUD's "StatusBar", because each lookup is
    // dereferenced directly. Renaming one in the HUD means renaming it here.
    for (const char* part : {"QuestText", "QuestGauge", "FoodTimeText", "FoodIcon", "FoodGauge"})
        ui.transform().Find("StatusBar")->Find(part)->gameObject().SetActive(false);

    // The manager's own object stands at the second dialog point, so the trigger box added to it
    // marks that place. At 8 by 8 on the ground, it is well clear of the player's spawn at z -20
    // and the nearest monsters at z 12.
    GameObject* root = Point("StageManager", kSecondDialogPoint);
    auto& box = root->AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {8, 4, 8};
    auto& opening = root->AddComponent<OpeningManager>();
    opening.joystick = ui.GetComponentInChildren<BattleJoystick>(true);
    opening.bPlayer = hero.GetComponent<BattlePlayer>();
    opening.playerAllRoot = &party;
    opening.playerSpawnPoint = Point("PlayerSpawnPoint", kPlayerSpawn);
    // Only the hero's agent is listed, not those of other party members.
    opening.agents = {hero.GetComponent<NavMeshAgent>()};
    opening.normalMonster = TutorialMonsterPrefab();
    for (size_t i = 0; i < std::size(kMonsterPoints); ++i)
        opening.monsterSpawnPoint.push_back(
            Point("MonsterSpawnPoint" + std::to_string(i), kMonsterPoints[i]));
    opening.gatePoint = Point("GatePoint", kGate);
    GameObject* fx = Point("GateFx", kGate);
    fx->SetActive(false);
    opening.fxGate = fx;
    // One unit behind the gate point, at z 31, so the effect at z 30 lies in front of the door.
    GameObject* door = Point("GateDoor", kGate + Vector3(0, 0, 1));
    auto& doorAni = door->AddComponent<Animation>();
    // ClampForever holds the last pose, so once the two-second clip has been played the door stays
    // open instead of springing back. The clip is only added here, not started.
    doorAni.AddClip(MakeClip("Open", 2.0f, AnimationWrapMode::ClampForever));
    opening.doorAni = &doorAni;
    BuildWindows(ui, opening);
}

}  // namespace vrpg
