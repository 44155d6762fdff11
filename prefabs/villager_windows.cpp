/*
 * Creates the villager windows under the hub and hands each one to a single UI_NpcStateWindow,
 * which keeps the references to fill and show them later. BuildVillagerWindows must run first,
 * because LinkFacilityScreen looks up a facility window through that component in order to add a
 * button to it.
 */
#include "prefabs/villager_windows.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"
#include "village/ui_npc_state_window.h"

namespace vrpg {

namespace {
constexpr Vector2 kInfoAt{240, 610}, kInfoSize{440, 190};
// The facility windows all share this place below the info windows, so two shown at once would
// overlap.
constexpr Vector2 kFacilityAt{240, 470}, kFacilitySize{440, 80};

// Makes one hidden window with a fixed title. The label is placed in the same coordinates as the
// panel, not relative to it, so moving kFacilityAt means moving the label and the default button
// position too. The label sits left of centre, which leaves the right side for the button.
GameObject& FacilityWindow(GameObject& hub, const char* name, const char* facility) {
    GameObject& w = UiPanel(hub, name, kFacilityAt, kFacilitySize);
    UiLabel(w, "FacilityName", facility, {170, 470}, {280, 40});
    w.SetActive(false);
    return w;
}
}  // namespace

UI_NpcStateWindow& BuildVillagerWindows(GameObject& hub) {
    UI_NpcStateWindow& w = hub.AddComponent<UI_NpcStateWindow>();

    GameObject& info = UiPanel(hub, "npcStateWindow", kInfoAt, kInfoSize);
    w.npcName = &UiLabel(info, "npcName", "", {240, 675}, {400, 40});
    for (int i = 0; i < 3; ++i) {
        // Rows step down by 42: y is 630, 588 and 546. The level and money labels below repeat
        // these heights to line up as a second column.
        const float y = 630 - 42.0f * static_cast<float>(i);
        w.npcText[static_cast<size_t>(i)] =
            &UiLabel(info, "npcText" + std::to_string(i), "", {130, y}, {180, 36});
    }
    w.npcLevel = &UiLabel(info, "npcLevel", "", {330, 630}, {200, 36});
    w.npcLimitMoney = &UiLabel(info, "npcLimitMoney", "", {330, 588}, {200, 36});
    w.npcCurrentMoney = &UiLabel(info, "npcCurrentMoney", "", {330, 546}, {200, 36});
    w.npcStateWindow = &info;

    // Takes the same place and size as the first info window, so the two are alternatives.
    GameObject& special = UiPanel(hub, "npcStateWindow02", kInfoAt, kInfoSize);
    w.npcName02 = &UiLabel(special, "npcName02", "", {240, 670}, {400, 40});
    w.npcExplan02 = &UiLabel(special, "npcExplan02", "", {240, 600}, {400, 90});
    w.npcStateWindow02 = &special;

    w.npcTrafficWindow = &FacilityWindow(hub, "npcTrafficWindow", "Peddler");
    w.npcTrainingWindow = &FacilityWindow(hub, "npcTrainingWindow", "Training Ground");
    w.npcFarmWindow = &FacilityWindow(hub, "npcFarmWindow", "Farm");
    w.npcRestaurantWindow = &FacilityWindow(hub, "npcRestaurantWindow", "Restaurant");
    w.npcMagicPotionWindow = &FacilityWindow(hub, "npcMagicPotionWindow", "Potion Workshop");
    w.npcMagicmonWindow = &FacilityWindow(hub, "npcMagicmonWindow", "Magicmon Shop");
    w.npcGolemWindow = &FacilityWindow(hub, "npcGolemWindow", "Golem Workshop");
    w.npcSmithyWindow = &FacilityWindow(hub, "npcSmithyWindow", "Smithy");
    w.npcSeaportWindow = &FacilityWindow(hub, "npcSeaportWindow", "Port");
    w.npcMerchantWindow = &FacilityWindow(hub, "npcMerchantWindow", "Carriage");
    w.npcRacingWindwow = &FacilityWindow(hub, "npcRacingWindwow", "Animal Race");
    w.npcCoalmineWindow = &FacilityWindow(hub, "npcCoalmineWindow", "Mine");
    w.npcQuestWindow = &FacilityWindow(hub, "npcQuestWindow", "Quest Board");
    w.npcShopWindow = &FacilityWindow(hub, "npcShopWindow", "Carried Goods");
    w.npcDogWindwow = &FacilityWindow(hub, "npcDogWindwow", "Dog Trainer");
    w.npcCastleWindow = &FacilityWindow(hub, "npcCastleWindow", "Castle");
    return w;
}

// An id without a facility window is passed over silently, so no button is made.
void LinkFacilityScreen(UI_NpcStateWindow& windows, int npcId, GameObject& screen,
                        const std::string& buttonName, Vector2 at) {
    GameObject* window = windows.FacilityWindowOf(npcId).get();
    if (!window) return;
    // The click only shows the screen; the facility window is not hidden here.
    UiButton(*window, buttonName, ">", at, {90, 56}).onClick.BindSetActive(screen, true);
}

}  // namespace vrpg
