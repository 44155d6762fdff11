/*
 * Lays out the magicmon shop and wires it to one Manager_Pet, in the same sequence as the golem
 * workshop: frame, manager, widgets, Finish. The manager keeps pointers to the widgets in arrays
 * whose index gives them their meaning, and the buttons call it back. The food template is handed
 * over too, because the food button makes its objects through the same manager.
 */
#include "prefabs/magicmon_shop_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_pet.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"
#include "prefabs/village_magicmons.h"

namespace vrpg {

Manager_Pet& BuildMagicmonShopScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "magicmon", money, true);
    Manager_Pet& pet = f.AddScreen<Manager_Pet>();
    GameObject& w = *f.window;
    pet.magicmonWindow = &w;
    pet.buyMagicmonCost = kMagicmonPrice;
    pet.foodTemplate = MagicmonFoodPrefab();

    for (int k = 1; k <= Manager_Pet::kMagicmons; ++k) {
        const std::string n = std::to_string(k);
        // Four buttons to a row. The integer division picks the row and the remainder the column:
        // k = 6 gives column 1 and row 1, so x 280 and y 510. The division must stay in int,
        // before the cast, or the rows would slant.
        const Vector2 at{190 + 90.0f * static_cast<float>((k - 1) % 4),
                         610 - 100.0f * static_cast<float>((k - 1) / 4)};
        Button& b = UiButton(w, "Magicmon" + n + "Button", "", at, {80, 70});
        b.onClick.BindMethod(pet, method::kButtonEvent_SelectMagicmon, k);
        // The MP bar hangs 44 below its button's centre, so for k = 6 it lies at y 466. It is
        // stored under k - 1, although the button passes k itself.
        pet.magicmonMpGauges[static_cast<size_t>(k - 1)] =
            &UiGauge(w, "Magicmon" + n + "Mp", {at.x, at.y - 44}, {76, 10});
        pet.magicImages[static_cast<size_t>(k - 1)] = "Magicmon0" + n;
    }
    pet.baseMagicmonImage = UiPanel(w, "MagicmonImage", {320, 330}, {200, 200}).GetComponent<Image>();
    pet.explanText[0] = &ScreenLabel(w, "MagicmonName", {820, 620}, {480, 40});
    pet.explanText[1] = &ScreenLabel(w, "MagicmonLevel", {820, 580}, {480, 34});
    // Slots 0 and 1 hold the name and level, so the features take slots 2 to 4.
    for (int i = 0; i < 3; ++i) {
        const float y = 520 - 60.0f * static_cast<float>(i);
        pet.explanText[static_cast<size_t>(2 + i)] =
            &ScreenLabel(w, "MagicmonFeature" + std::to_string(i), {820, y}, {560, 56});
    }
    // Six recipe lines run from y 340 down to 165, which keeps them above the food button at y
    // 100.
    for (int i = 0; i < 6; ++i) {
        const float y = 340 - 35.0f * static_cast<float>(i);
        pet.itemText[static_cast<size_t>(i)] =
            &ScreenLabel(w, "FoodRecipe" + std::to_string(i), {860, y}, {440, 32});
    }
    Button& buy = ScreenButton(w, "MagicmonBuyButton", {320, 110}, {240, 64});
    buy.onClick.BindMethod(pet, method::kButtonEvent_BuyMagicmon);
    // Caption slot 0 belongs to the buy button and slot 1 to the food recipe's button; the drop
    // button's caption is kept apart in itemButtonText.
    pet.buttonText[0] = &UiCaption(buy);
    Button& make = ScreenButton(w, "MagicmonFoodMakeButton", {860, 100}, {260, 64});
    make.onClick.BindMethod(pet, method::kButtonEvent_MakeItem);
    pet.buttonText[1] = &UiCaption(make);

    // On the hub, not the window: it is used in the pet farm with the screen closed.
    Button& drop = UiButton(hub, "MagicmonFoodButton", "", {1180, 220}, {140, 70});
    drop.onClick.BindMethod(pet, method::kButtonEvent_InstantiateFood);
    // The object is kept so that the button can be shown or hidden separately from the window.
    pet.button_MagicmonFood = &drop.gameObject();
    pet.itemButtonText = &UiCaption(drop);

    f.Finish();
    return pet;
}

}  // namespace vrpg
