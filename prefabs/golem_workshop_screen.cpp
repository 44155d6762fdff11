/*
 * Lays out the golem workshop and wires it to one Manager_Golem. StartFacilityFrame supplies the
 * window and AddScreen the manager; the widgets are then made in that window and stored in the
 * manager's arrays, where the index decides what a label means. Buttons call the manager back, and
 * Finish runs once the widgets are in place.
 */
#include "prefabs/golem_workshop_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_golem.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

namespace {
// Ordered by golem kind, which counts from 1, so kind 4 reads its caption "Ice" at index 3.
constexpr const char* kKindCaptions[Manager_Golem::kKinds] = {"Tree", "Fire", "Stone", "Ice", "Iron"};
}  // namespace

Manager_Golem& BuildGolemWorkshopScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "golem", money, true);
    Manager_Golem& golem = f.AddScreen<Manager_Golem>();
    GameObject& w = *f.window;
    golem.golemWindow = &w;
    golem.golemCost = kGolemPrice;

    // The kind k is what the button passes on, while the arrays are indexed with k - 1. For k = 5
    // the button sits at y 280, 320 below the first, and its picture is "Golem05".
    for (int k = 1; k <= Manager_Golem::kKinds; ++k) {
        const float y = 600 - 80.0f * static_cast<float>(k - 1);
        Button& b = UiButton(w, "GolemKind" + std::to_string(k) + "Button", kKindCaptions[k - 1], {220, y},
                             {160, 64});
        b.onClick.BindMethod(golem, method::kButtonEvent_SelectGolem, k);
        golem.golemImages[static_cast<size_t>(k - 1)] = "Golem0" + std::to_string(k);
    }
    golem.baseGolemImage = UiPanel(w, "GolemImage", {440, 450}, {220, 220}).GetComponent<Image>();
    golem.explanText[0] = &ScreenLabel(w, "GolemName", {440, 600}, {260, 40});
    golem.explanText[1] = &ScreenLabel(w, "GolemLevel", {440, 310}, {260, 36});
    // Features follow the name and level, so they fill explanText slots 2 to 6.
    for (int i = 0; i < 5; ++i) {
        const float y = 610 - 62.0f * static_cast<float>(i);
        golem.explanText[static_cast<size_t>(i + 2)] =
            &ScreenLabel(w, "GolemFeature" + std::to_string(i), {840, y}, {560, 58});
    }
    const char* priceNames[4] = {"Gold", "SpiritExp", "Gem1", "Gem2"};
    // Captions take setText slots 0 to 3 and their amounts slots 4 to 7. Gem1, at i = 2, thus has
    // its caption in slot 2 and its amount in slot 6, both at y 218.
    for (int i = 0; i < 4; ++i) {
        const float y = 290 - 36.0f * static_cast<float>(i);
        const std::string stem = priceNames[i];
        golem.setText[static_cast<size_t>(i)] = &ScreenLabel(w, stem + "Label", {700, y}, {240, 32});
        golem.setText[static_cast<size_t>(i + 4)] = &ScreenLabel(w, stem + "Price", {900, y}, {160, 32});
    }
    golem.firstCostText = &ScreenLabel(w, "GolemBuyPrice", {800, 240}, {400, 36});

    Button& mount = ScreenButton(w, "GolemMountButton", {440, 200});
    mount.onClick.BindMethod(golem, method::kButtonEvent_MountingGolem);
    // The whole button object is kept as well as its caption, so the manager can act on the button
    // itself and not just on its words.
    golem.selectButton = &mount.gameObject();
    golem.buttonText[0] = &UiCaption(mount);
    Button& make = ScreenButton(w, "GolemMakeButton", {820, 100}, {260, 64});
    make.onClick.BindMethod(golem, method::kButtonEvent_MakeGolem);
    golem.buttonText[1] = &UiCaption(make);

    f.Finish();
    return golem;
}

}  // namespace vrpg
