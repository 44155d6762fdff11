/*
 * Defines the templates for the village's message window and raid alarm. Both are built the same
 * way: a root with the view component and an Animation, and below it a panel holding the text and
 * a stack of hidden pictures. The view gets pointers to these parts, so showing a message means
 * setting the text and switching on one picture.
 */
#include "prefabs/event_windows.h"

#include <string>

#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "prefabs/ui_kit.h"
#include "village/economy/event_window02_ui_view.h"
#include "village/economy/event_window_ui_view.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

namespace {
constexpr Vector2 kWindowAt{640, 600}, kWindowSize{720, 150};
constexpr Vector2 kPictureAt{340, 600}, kPictureSize{110, 110};
// Picture names by index; a gap is a picture this window never shows.
constexpr const char* kMessagePictures[] = {"Picture_ShopKeeper", "Picture_Port", "Picture_Mine",
                                            "Picture_Carriage",   nullptr,        "Picture_Farm"};
constexpr const char* kAlarmPictures[] = {nullptr, "Picture_Port", "Picture_Mine", "Picture_Carriage",
                                          "Picture_Castle"};

// Turns a name table into a list of the same length, so a picture keeps its table index. N is
// deduced from the array, and the tables can differ in size.
template <size_t N>
std::vector<Ref<GameObject>> Pictures(GameObject& parent, const char* const (&names)[N]) {
    std::vector<Ref<GameObject>> pictures;
    for (const char* name : names) {
        if (!name) {
            // An empty reference holds the place of the gap: without it "Picture_Farm" would slide
            // from index 5 to 4.
            pictures.emplace_back();
            continue;
        }
        GameObject& p = UiPanel(parent, name, kPictureAt, kPictureSize);
        p.GetComponent<Image>()->sprite = name;
        // The pictures lie on top of one another at kPictureAt, so they start hidden.
        p.SetActive(false);
        pictures.emplace_back(&p);
    }
    return pictures;
}

Animation& WindowAnimation(GameObject& root, const char* clip) {
    auto& ani = root.AddComponent<Animation>();
    // The clip waits until it is played by code.
    ani.playAutomatically = false;
    ani.AddClip(MakeClip(clip, 0.5f));
    return ani;
}
}  // namespace

Prefab EventMessageTemplate() {
    // Made on the first call; later calls return a copy of the same Prefab handle.
    static const Prefab p = MakePrefab("EventWindow", [](GameObject& root) {
        root.AddComponent<RectTransform>();
        GameObject& panel = UiPanel(root, "EventWindowPanel", kWindowAt, kWindowSize);
        auto& view = root.AddComponent<EventWindowUIView>();
        view.characterImages = Pictures(panel, kMessagePictures);
        view.eventText = &UiLabel(panel, "eventText", "", {700, 600}, {560, 130});
        view.ani = &WindowAnimation(root, EventWindowUIView::kClip);
    });
    return p;
}

Prefab RaidAlarmTemplate() {
    static const Prefab p = MakePrefab("EventWindow02", [](GameObject& root) {
        root.SetTag(MoneyUIAnimation::kChangeScenesTag);
        root.AddComponent<RectTransform>();
        auto& alarm = root.AddComponent<EventWindow02UIView>();
        GameObject& event = UiPanel(root, "RaidAlarm", kWindowAt, kWindowSize);
        alarm.eventRoot = &event;
        alarm.characterImages = Pictures(event, kAlarmPictures);
        alarm.eventText = &UiLabel(event, "RaidAlarmText", "", {660, 620}, {480, 90});
        Image& gauge = UiGauge(event, "RaidAlarmGauge", {660, 550}, {480, 20});
        // The countdown gauge starts empty.
        gauge.SetFillAmount(0);
        alarm.gauge = &gauge;
        Button& go = UiButton(event, "RaidAlarmButton", "", {950, 600}, {150, 60});
        go.onClick.BindMethod(alarm, method::kButtonEvent_GoDestination);
        // The button is made without a caption; the alarm keeps this text to fill in later.
        alarm.buttonText = &UiCaption(go);

        // A sibling of the alarm panel under the root, so either part can be shown while the other
        // is hidden.
        GameObject& bill = UiPanel(root, "RepairBill", {640, 500}, {560, 300});
        // Lines run from y = 610 down to 410 in steps of 40, inside the bill's span of 350 to 650;
        // at 36 high they leave 4 between them.
        for (int i = 0; i < 6; ++i)
            alarm.damageText[static_cast<size_t>(i)] =
                &UiLabel(bill, "damageText" + std::to_string(i), "",
                         {640, 610 - 40.0f * static_cast<float>(i)}, {500, 36});
        bill.SetActive(false);
        alarm.resultRoot = &bill;
        alarm.ani = &WindowAnimation(root, EventWindow02UIView::kClip);
    });
    return p;
}

}  // namespace vrpg
