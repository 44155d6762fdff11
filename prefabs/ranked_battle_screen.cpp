/*
 * Builds the ranked battle's scoreboard, death window, give-up bar and result window on an
 * existing battle HUD and hands their parts to the HexagonResultManager. BuildRankedBattleScreen
 * looks up the HUD's panels and managers while it runs, so the HUD must be complete before the
 * call. Several of the manager's lists are read by position, so the order in which they are filled
 * is part of the contract. The buttons bound here all report to that manager.
 */
#include "prefabs/ranked_battle_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/hero_models.h"
#include "prefabs/ui_kit.h"
#include "ranked/hexagon_info.h"
#include "ranked/hexagon_result_manager.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/hud/ui_special_attack_manager.h"

namespace vrpg {
namespace {

// Gives null when the HUD has no panel of that name.
GameObject* Panel(GameObject& ui, const char* name) {
    Transform* t = ui.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
}

// The battle HUD's panels, hidden while a window shows. Entries 0, 1, 3, 4 and 9 come back
// while the player watches on; 9, the scoreboard, also stands beside the death window.
void CollectPanels(GameObject& ui, HexagonResultManager& result, GameObject& scoreboard) {
    // The null name holds place 9 for the scoreboard, which is passed in rather than looked up. A
    // panel that is not found is still pushed, as null, so later entries keep their index; the
    // list must be empty beforehand, since entries are appended.
    const char* names[] = {
        "StatusBar",        "Minimap0",         "BattleStick",      "StunIcons",        "Minimap2",
        "SkillButtonBase0", "SkillButtonBase1", "SkillButtonBase2", "SkillButtonBase3", nullptr,
        "SkillButtonBase4"};
    for (const char* name : names) result.hideWindows.push_back(name ? Panel(ui, name) : &scoreboard);
}

// The five lines run down from y 510 in steps of 44, the last at 334, above the button row at 250.
void BuildDeathWindow(GameObject& ui, HexagonResultManager& result) {
    GameObject& window = UiPanel(ui, "PlayerDieWindow", {640, 380}, {700, 360});
    result.playerDieWindow = &window;
    for (size_t i = 0; i < 5; ++i)
        result.diePlayerWindowText[i] = &UiLabel(window, "PlayerDieText" + std::to_string(i), "",
                                                 {640, 510 - 44.0f * static_cast<float>(i)}, {640, 36});
    UiButton(window, "BattleContinueButton", "Watch on", {640, 250}, {260, 56})
        .onClick.BindMethod(result, method::kButtonEvent_BattleContinue);
    // This button and the ad button are children of `ui`, though they line up with the window's
    // own button. Hiding the window therefore leaves them showing, and each is handed over to be
    // switched by itself.
    Button& leave = UiButton(ui, "PlayerDieExitButton", "Give up", {900, 250}, {200, 56});
    leave.onClick.BindMethod(result, method::kButtonEvent_GiveUp);
    result.playerDieExitButton = &leave.gameObject();
    Button& ads = UiButton(ui, "PlayerAdsButton", "", {380, 250}, {200, 56});
    result.playerAdsButton = &ads.gameObject();
}

// Covers y 80 to 160, below the death window's lower edge at 200, and its button calls the same
// give-up method as the one there.
void BuildGiveUpBar(GameObject& ui, HexagonResultManager& result) {
    GameObject& bar = UiPanel(ui, "BattleGiveupWindow", {640, 120}, {760, 80});
    result.battleGiveupWindow = &bar;
    result.giveUpText[0] = &UiLabel(bar, "GiveUpTitle", "", {440, 132}, {320, 30});
    result.giveUpText[1] = &UiLabel(bar, "GiveUpInfo", "", {440, 104}, {320, 26});
    UiButton(bar, "GiveUpButton", "Give up", {860, 120}, {200, 56})
        .onClick.BindMethod(result, method::kButtonEvent_GiveUp);
}

void BuildResultWindow(GameObject& ui, HexagonResultManager& result) {
    GameObject& cover = UiCover(ui, "ResultWindowRoot");
    result.resultWindowRoot = &cover;
    GameObject& window = UiPanel(cover, "ResultWindow", {640, 360}, {900, 560});
    result.resultWindow = &window;
    // The portrait and class panels are kept as their Image, so that a picture can be set from the
    // name lists below, where the position is the outfit or class number.
    result.characterImageBase =
        UiPanel(window, "ResultCharacter", {300, 420}, {160, 220}).GetComponent<Image>();
    result.classImageBase = UiPanel(window, "ResultClass", {300, 240}, {80, 80}).GetComponent<Image>();
    for (int i = 0; i < kOutfitCount; ++i) result.characterImages.push_back("Armor" + std::to_string(i));
    for (int i = 0; i < kRankingClasses; ++i) result.classImages.push_back("Class" + std::to_string(i));
    result.setText[0] = &UiLabel(window, "ResultTitle", "", {640, 590}, {600, 40});
    // Labels beside their values: points, gold, spirit exp, and the class bonus below.
    for (size_t i = 0; i < 4; ++i) {
        // Rows fall at y 520, 460, 400 and 340, the same heights as the values below; the last row
        // holds two values, gold and exp, side by side.
        const float y = 520 - 60.0f * static_cast<float>(i);
        result.resultText[i] = &UiLabel(window, "ResultLabel" + std::to_string(i), "", {560, y}, {260, 34});
    }
    result.setText[1] = &UiLabel(window, "ResultPoints", "", {800, 520}, {200, 34});
    result.setText[2] = &UiLabel(window, "ResultGold", "", {800, 460}, {200, 34});
    result.setText[3] = &UiLabel(window, "ResultExp", "", {800, 400}, {200, 34});
    result.setText[4] = &UiLabel(window, "ResultBonusGold", "", {700, 340}, {160, 34});
    result.setText[5] = &UiLabel(window, "ResultBonusExp", "", {880, 340}, {160, 34});
    Button& lobby = UiButton(window, "GoLobbyButton", "Lobby", {760, 150}, {220, 60});
    lobby.onClick.BindMethod(result, method::kButtonEvent_GoLobby);
    result.exitButton = &lobby.gameObject();
    Button& ads = UiButton(window, "ResultAdsButton", "Watch an ad", {500, 150}, {220, 60});
    ads.onClick.BindMethod(result, method::kButtonEvent_ShowAds);
    result.adsButton = &ads.gameObject();
}

}  // namespace

// `second` may be null; hidePlayer then keeps a null second entry.
void BuildRankedBattleScreen(GameObject& ui, HexagonResultManager& result, GameObject& hero,
                             GameObject* second, GameObject& camera) {
    GameObject& scoreboard = UiPanel(ui, "Scoreboard", {640, 640}, {360, 44});
    result.scoreText[0] = &UiLabel(scoreboard, "UserCountText", "", {740, 640}, {140, 36});
    UiLabel(scoreboard, "ScoreVersus", "vs", {640, 640}, {50, 36});
    result.scoreText[1] = &UiLabel(scoreboard, "FriendlyCountText", "", {540, 640}, {140, 36});
    // Needs the scoreboard made just above, which becomes entry 9 of the hidden panels.
    CollectPanels(ui, result, scoreboard);
    // The result manager is pointed at the HUD's own texts and gauge instead of getting new ones.
    // If the HUD lacks either component, the matching fields stay as they were.
    if (auto* hud = ui.GetComponent<UI_InterFaceManager>()) {
        result.characterStateText[0] = hud->setText[0];
        result.characterStateText[1] = hud->setText[2];
    }
    if (auto* special = ui.GetComponent<UI_SpecialAttackManager>())
        result.characterSkillGauge = special->specialgauge;
    result.hidePlayer = {&hero, second};
    result.cameraMovement = &camera;
    // Parented to the battle camera so that it moves along with it, and inactive until switched
    // on.
    GameObject* minimap = NewObject("MinimapCamera", &camera.transform());
    minimap->AddComponent<Camera>();
    minimap->SetActive(false);
    result.camearMovementMinimap = minimap;
    BuildDeathWindow(ui, result);
    BuildGiveUpBar(ui, result);
    BuildResultWindow(ui, result);
}

}  // namespace vrpg
