/*
 * Builds the port, carriage and mine screens and the village props linked to them. VentureLayout
 * fills the widgets common to the three screens, and TradeScreen wraps it for port and carriage;
 * the mine does the same steps itself because its window field and label order differ. The screen
 * must exist before its prop, since the Build functions for ship, carriage and train write into
 * the manager they are given.
 */
#include "prefabs/venture_screens.h"

#include <string>

#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/manager_carriage.h"
#include "facilities/manager_mine.h"
#include "facilities/manager_port.h"
#include "prefabs/facility_screen_frame.h"
#include "prefabs/ui_kit.h"
#include "village/movers/venture_mover.h"

namespace vrpg {

namespace {
// The texts, the progress gauge in place of the start button, and the stake lines.
template <size_t N>
void VentureLayout(VentureScreen& s, GameObject& w, const std::string& stem, const char* handler,
                   std::array<Ref<Text>, N>& stuffText) {
    // Six lines run from 600 down to 320, 56 pixels apart.
    for (int i = 0; i < 6; ++i)
        s.explanText[static_cast<size_t>(i)] = &ScreenLabel(
            w, stem + "Explan" + std::to_string(i), {420, 600 - 56.0f * static_cast<float>(i)}, {420, 50});
    // Only slots 0 to 2 are filled here; slot 3 is kept for the start button's caption below.
    for (int i = 0; i < 3; ++i)
        s.buttonText[static_cast<size_t>(i)] = &ScreenLabel(
            w, stem + "Label" + std::to_string(i), {900, 600 - 40.0f * static_cast<float>(i)}, {380, 36});
    // N comes from the screen's own array, so a screen with more stakes gets more lines without a
    // change here.
    for (size_t i = 0; i < N; ++i)
        stuffText[i] = &ScreenLabel(w, stem + "Stake" + std::to_string(i),
                                    {900, 440 - 40.0f * static_cast<float>(i)}, {380, 36});
    Button& start = ScreenButton(w, stem + "StartButton", {900, 180}, {260, 64});
    start.onClick.BindMethod(s, handler);
    s.progressButton = &start.gameObject();
    s.buttonText[3] = &UiCaption(start);
    // The bar shares the start button's centre and is wider, so the two are meant to be shown in
    // turn. The button is visible first and the bar is switched off at the end.
    GameObject& bar = UiPanel(w, stem + "ProgressBar", {900, 180}, {420, 40});
    Image& fill = UiGauge(bar, stem + "ProgressGauge", {900, 180}, {400, 24});
    fill.SetFillAmount(0);
    s.progressGauge = &fill;
    s.gaugeBar = &bar;
    bar.SetActive(false);
}

// The screen's "Close" text is its close button's caption, in place of the frame's "X".
void CaptionCloseButton(GameObject& window, const std::string& stem, Ref<Text>& closeText) {
    // The name has to match the frame's close button, such as "portCloseButton". If it is not
    // found, the text made by VentureLayout stays in use.
    if (Transform* close = window.transform().Find(stem + "CloseButton"))
        if (Button* button = close->gameObject().GetComponent<Button>()) {
            // The old label must be hidden before the reference is replaced, or it would stay on
            // the screen with nothing here pointing to it.
            if (closeText) closeText->gameObject().SetActive(false);
            closeText = &UiCaption(*button);
        }
}

template <class Screen>
Screen& TradeScreen(GameObject& hub, MoneyUIAnimation& money, const std::string& stem, const char* handler) {
    FacilityFrame f = StartFacilityFrame(hub, stem, money, false);
    Screen& s = f.AddScreen<Screen>();
    s.ventureWindow = f.window;
    VentureLayout(s, *f.window, stem, handler, s.stuffText);
    f.Finish();
    // For port and carriage, slot 0 ends as the close caption, 1 and 2 as plain labels and 3 as
    // the start caption.
    CaptionCloseButton(*f.window, stem, s.buttonText[0]);
    return s;
}

Animation& PropClips(GameObject& o) {
    auto& ani = o.AddComponent<Animation>();
    ani.AddClip(MakeClip("Idle", 2.0f, AnimationWrapMode::Loop));
    ani.AddClip(MakeClip("Run", 2.0f, AnimationWrapMode::Loop));
    return ani;
}
}  // namespace

Manager_Port& BuildPortScreen(GameObject& hub, MoneyUIAnimation& money) {
    return TradeScreen<Manager_Port>(hub, money, "port", method::kButtonEvent_ProgressPort);
}

Manager_Carriage& BuildCarriageScreen(GameObject& hub, MoneyUIAnimation& money) {
    return TradeScreen<Manager_Carriage>(hub, money, "carriage", method::kButtonEvent_ProgressCarriage);
}

Manager_Mine& BuildMineScreen(GameObject& hub, MoneyUIAnimation& money) {
    FacilityFrame f = StartFacilityFrame(hub, "mine", money, false);
    Manager_Mine& mine = f.AddScreen<Manager_Mine>();
    mine.mineWindow = f.window;
    VentureLayout(mine, *f.window, "mine", method::kButtonEvent_ProgressMine, mine.stuffText);
    // The mine's start button carries its second label; its tier line is the third.
    std::swap(mine.buttonText[2], mine.buttonText[3]);
    f.Finish();
    // After the swap, slot 2 is the start caption and slot 3 the label "mineLabel2". Slot 1 now
    // becomes the close caption, so "mineLabel1" is hidden, while slot 0 keeps its label.
    CaptionCloseButton(*f.window, "mine", mine.buttonText[1]);
    return mine;
}

void BuildShip(Manager_Port& port, Vector3 at) {
    GameObject* ship = NewObject("Ship");
    ship->SetTag(kLandmarkTag);
    ship->transform().SetPosition(at);
    // The model is a child of its own, so the mover can address it apart from the ship object that
    // carries the tag, clips and mover.
    GameObject* model = NewObject("ShipRoot", &ship->transform());
    auto& mover = ship->AddComponent<ShipMove>();
    mover.ani = &PropClips(*ship);
    mover.shipRoot = model;
    port.prop = ship;
    port.mover = &mover;
}

void BuildCarriage(Manager_Carriage& carriage, Vector3 yard) {
    GameObject* base = NewObject("CarriageYard");
    base->transform().SetPosition(yard);
    // The cart gets no position of its own; the yard object carries the placement, so the cart's
    // local pose is relative to the yard.
    GameObject* cart = NewObject("Carriage", &base->transform());
    cart->SetTag(kLandmarkTag);
    auto& mover = cart->AddComponent<CarriageMove>();
    mover.ani = &PropClips(*cart);
    carriage.prop = cart;
    carriage.mover = &mover;
}

void BuildMineTrain(Manager_Mine& mine, Vector3 at) {
    GameObject* train = NewObject("MineTrain");
    train->SetTag(kLandmarkTag);
    train->transform().SetPosition(at);
    // The train gets clips but no mover, and unlike the ship and carriage it is explicitly kept
    // from playing by itself.
    PropClips(*train).playAutomatically = false;
    mine.train = train;
}

}  // namespace vrpg
