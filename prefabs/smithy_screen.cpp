/*
 * Lays out the smithy window and hands its widgets to Manager_Smithy, which runs the screen. The
 * shared facility frame supplies the window and the manager component; the labels, gauges, images
 * and buttons are then added to that window and stored in the manager's arrays. Button clicks are
 * bound by method name to the manager, and the frame is finished only after the widgets are in
 * place.
 */
#include "prefabs/smithy_screen.h"

#include <cstdio>
#include <string>

#include "core/scene/method_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_smithy.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

Manager_Smithy& BuildSmithyScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "smithy", money, true);
    Manager_Smithy& smithy = f.AddScreen<Manager_Smithy>();
    GameObject& w = *f.window;
    smithy.smithyWindow = &w;

    for (int i = 0; i < Manager_Smithy::kOutfitsForSale; ++i) {
        // "Outfit" with two digits and the terminator takes 9 characters, so 16 is ample for these
        // names.
        char sprite[16];
        std::snprintf(sprite, sizeof sprite, "Outfit%02d", i + 1);
        smithy.characterImages[static_cast<size_t>(i)] = sprite;
        // Five buttons fill a row. For i = 7 the column is 2 and the row is 1, which gives the
        // position (380, 510).
        const Vector2 at{200 + 90.0f * static_cast<float>(i % 5), 600 - 90.0f * static_cast<float>(i / 5)};
        Button& b = UiButton(w, "Outfit" + std::to_string(i + 1) + "Button", "", at, {80, 80});
        // The click passes the outfit number counted from 1, while the image arrays count from 0:
        // the first button sends 1 and its pictures sit in slot 0.
        b.onClick.BindMethod(smithy, method::kButtonEvent_SelectEquipment, i + 1);
        smithy.selectButtonImage[static_cast<size_t>(i)] = b.gameObject().GetComponent<Image>();
    }
    smithy.baseCharacterImage = UiPanel(w, "OutfitImage", {380, 290}, {220, 220}).GetComponent<Image>();

    smithy.explanText[0] = &ScreenLabel(w, "OutfitName", {860, 620}, {480, 40});
    const char* bars[3] = {"Attack", "Defence", "Skill"};
    for (int i = 0; i < 3; ++i) {
        const float y = 570 - 40.0f * static_cast<float>(i);
        const std::string bar = bars[i];
        // Slot 0 of explanText holds the outfit's name, so the stat labels take slots 1 to 3 and
        // the two specialties follow in 4 and 5. The gauges have their own array counted from 0,
        // so the "Attack" label is slot 1 but its bar is gauge 0.
        smithy.explanText[static_cast<size_t>(1 + i)] = &ScreenLabel(w, bar + "Label", {700, y}, {180, 32});
        smithy.gauges[static_cast<size_t>(i)] = &UiGauge(w, bar + "Bar", {920, y}, {300, 20});
    }
    smithy.explanText[4] = &ScreenLabel(w, "Specialty1", {860, 440}, {480, 32});
    smithy.explanText[5] = &ScreenLabel(w, "Specialty2", {860, 405}, {480, 32});
    for (int i = 0; i < 6; ++i) {
        const float y = 350 - 34.0f * static_cast<float>(i);
        smithy.stuffText[static_cast<size_t>(i)] =
            &ScreenLabel(w, "Price" + std::to_string(i), {860, y}, {480, 32});
    }
    Button& make = ScreenButton(w, "SmithyMakeButton", {860, 110}, {260, 64});
    make.onClick.BindMethod(smithy, method::kButtonEvent_MakeEquipment);
    smithy.buttonText = &UiCaption(make);

    f.Finish();
    return smithy;
}

}  // namespace vrpg
