/*
 * Builds the panel shown for a found weapon and hands its widgets to the Item_Manager, which holds
 * pointers to them. The name, captions, figures and button words are created empty, so what the
 * player reads has to be set through those pointers later. Both buttons call back into the same
 * manager.
 */
#include "prefabs/found_weapon_window.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"
#include "stages/item_manager.h"

namespace vrpg {
namespace {

// Names are numbered from zero: Sprites("Sword", 9) gives Sword_0 to Sword_8, and a count of zero
// gives an empty list.
std::vector<std::string> Sprites(const std::string& kind, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(kind + "_" + std::to_string(i));
    return names;
}

}  // namespace

GameObject& BuildFoundWeaponWindow(GameObject& canvas, Item_Manager& items) {
    GameObject& window = UiPanel(canvas, "WeaponWindow", {640, 360}, {560, 380});
    items.weaponWindowRoot = &window;
    items.weaponBaseImage = UiPanel(window, "WeaponPicture", {460, 440}, {120, 120}).GetComponent<Image>();
    // Slot 0 is the item's name. Slots 1 to 3 caption the rows at y 360, 320 and 280, whose
    // figures sit one slot lower in valueText, so caption 2 belongs to value 1.
    items.explanText = {
        &UiLabel(window, "ItemName", "", {700, 490}, {320, 40}),
        &UiLabel(window, "FirstLabel", "", {560, 360}, {160, 32}),
        &UiLabel(window, "SecondLabel", "", {560, 320}, {160, 32}),
        &UiLabel(window, "PriceLabel", "", {560, 280}, {160, 32}),
    };
    items.valueText = {
        &UiLabel(window, "FirstValue", "", {760, 360}, {240, 32}),
        &UiLabel(window, "SecondValue", "", {760, 320}, {240, 32}),
        &UiLabel(window, "Price", "", {760, 280}, {240, 32}),
    };
    Button& sell = UiButton(window, "SellButton", "", {520, 210}, {180, 56});
    Button& equip = UiButton(window, "EquipButton", "", {760, 210}, {180, 56});
    sell.onClick.BindMethod(items, method::kButtonEvent_BuyWeapon);
    equip.onClick.BindMethod(items, method::kButtonEvent_MountingWeapon);
    items.buttonText = {sell.GetComponentInChildren<Text>(true), equip.GetComponentInChildren<Text>(true)};
    items.swordImage = Sprites("Sword", 9);
    items.axeImage = Sprites("Axe", 9);
    items.maceImage = Sprites("Mace", 9);
    items.shieldImage = Sprites("Shield", 13);
    window.SetActive(false);
    return window;
}

}  // namespace vrpg
