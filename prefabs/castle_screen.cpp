/*
 * Lays out the castle window and hands its labels, gauges and buttons to Manager_Castle. The frame
 * is started first, the widgets are stored in the screen's fields, and Finish comes last.
 */
#include "prefabs/castle_screen.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_castle.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"

namespace vrpg {

Manager_Castle& BuildCastleScreen(GameObject& hub, MoneyUIAnimation& money) {
    // The true asks for the block window and job gauge, which Finish creates.
    FacilityFrame f = StartFacilityFrame(hub, "castle", money, true);
    Manager_Castle& castle = f.AddScreen<Manager_Castle>();
    GameObject& w = *f.window;
    castle.castleWindow = &w;
    for (int i = 0; i < 3; ++i)
        castle.explanText[static_cast<size_t>(i)] = &ScreenLabel(
            w, "CastleExplan" + std::to_string(i), {640, 620 - 36.0f * static_cast<float>(i)}, {900, 32});
    // Index 0 is the castle's level and index 1 its HP, in the texts and the gauges alike.
    castle.gaugeText[0] = &ScreenLabel(w, "CastleLevel", {400, 500}, {420, 32});
    castle.gaugeImage[0] = &UiGauge(w, "CastleLevelBar", {400, 465}, {420, 20});
    castle.gaugeText[1] = &ScreenLabel(w, "CastleHp", {880, 500}, {420, 32});
    castle.gaugeImage[1] = &UiGauge(w, "CastleHpBar", {880, 465}, {420, 20});
    castle.levelUpStuffText[0] = &ScreenLabel(w, "CastleLevelUpStuff0", {300, 360}, {300, 110});
    castle.levelUpStuffText[1] = &ScreenLabel(w, "CastleLevelUpStuff1", {600, 360}, {300, 110});
    castle.mendingStuffText = &ScreenLabel(w, "CastleMendingStuff", {960, 360}, {300, 110});
    Button& up = UiButton(w, "CastleLevelUpButton", "Level Up", {450, 200}, {240, 64});
    up.onClick.BindMethod(castle, method::kButtonEvent_CastleLevelUp);
    Button& mend = UiButton(w, "CastleMendingButton", "Mend", {960, 200}, {240, 64});
    mend.onClick.BindMethod(castle, method::kButtonEvent_CastleMending);
    // Must stay last: it lays the block window over the buttons made above and only then activates
    // the holder object, when the fields are already filled.
    f.Finish();
    return castle;
}

}  // namespace vrpg
