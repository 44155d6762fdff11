#include "prefabs/facility_screen_frame.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/facility_screen.h"
#include "prefabs/ui_kit.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

namespace {
constexpr Vector2 kWindowAt{640, 360}, kWindowSize{1040, 620};
constexpr Vector2 kCautionAt{640, 360}, kCautionSize{560, 220};
}  // namespace

FacilityFrame StartFacilityFrame(GameObject& hub, const std::string& stem, MoneyUIAnimation& money,
                                 bool withJob) {
    FacilityFrame f;
    f.money = &money;
    f.holder = NewObject(stem + "Screen");
    f.holder->SetActive(false);

    f.stem = stem;
    f.withJob = withJob;
    GameObject& window = UiPanel(hub, stem + "Window", kWindowAt, kWindowSize);
    f.window = &window;
    window.SetActive(false);

    // On the hub, above the window: it stays up after the window closes.
    GameObject& caution = UiPanel(hub, stem + "CautionWindow", kCautionAt, kCautionSize);
    f.cautionText = &UiLabel(caution, "cautionText", "", {640, 390}, {520, 90});
    f.cautionText->alignment = TextAnchor::MiddleCenter;
    UiButton(caution, stem + "CautionCloseButton", "OK", {640, 295}, {180, 56})
        .onClick.BindSetActive(caution, false);
    caution.SetActive(false);
    f.caution = &caution;
    return f;
}

void FacilityFrame::Finish() {
    if (withJob) {
        // Laid last over the whole window, so none of its buttons can be reached while a
        // job runs.
        GameObject& cover = UiCover(*window, stem + "BlockWindow");
        gauge = &UiGauge(cover, stem + "Gauge", {640, 120}, {600, 28});
        gauge->SetFillAmount(0);
        cover.SetActive(false);
        block = &cover;
    }
    // Above the block window: a running job goes on when the window closes.
    UiButton(*window, stem + "CloseButton", "X", {1120, 630}, {64, 56}).onClick.BindSetActive(*window, false);
    if (screen) {
        screen->cautionWindow = caution;
        screen->cautionText = cautionText;
        screen->blockWindow = block;
        screen->jobGauge = gauge;
        screen->mAni = money;
    }
    holder->SetActive(true);
}

Text& ScreenLabel(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    return UiLabel(parent, name, "", at, size);
}

Button& ScreenButton(GameObject& parent, const std::string& name, Vector2 at, Vector2 size) {
    return UiButton(parent, name, "", at, size);
}

}  // namespace vrpg
