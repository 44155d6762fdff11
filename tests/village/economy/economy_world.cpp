/*
 * Extends the facility village with an event window root and the two window templates, then lets
 * tests find, read and close whatever window the economy opens there. The lookups go through the
 * first child of the root that is not being destroyed, so they follow a newer window as soon as
 * the old one is marked.
 */
#include "tests/village/economy/economy_world.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "prefabs/event_windows.h"
#include "village/economy/event_window02_ui_view.h"
#include "village/economy/event_window_ui_view.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg::testing {

EconomyWorld::EconomyWorld() {
    for (const char* scene : {"Business_Mine", "Business_Land", "Business_Sea", "CastleFront"})
        engine.scenes().Register(100 + static_cast<int>(std::string(scene).size()), scene, [] {});
    Build([this] {
        eventRoot = NewObject("EventWindowRoot", &canvas->transform());
        eventRoot->AddComponent<RectTransform>();
        money->eventWindowRoot = eventRoot;
        money->eventWindow = EventMessageTemplate();
        money->eventWindow02 = RaidAlarmTemplate();
    });
    // Level 1 is below level 5, where the castle count begins, so no castle alarm comes unless a
    // test raises the level.
    player().currentLevel = 1;
}

GameObject* EconomyWorld::OpenWindow() const {
    // A destroyed window can still be among the children, so those marked for destruction are
    // passed over.
    for (Transform* child : eventRoot->transform().children())
        if (!child->gameObject().destroyPending()) return &child->gameObject();
    return nullptr;
}

EventWindowUIView* EconomyWorld::Message() const {
    GameObject* o = OpenWindow();
    return o ? o->GetComponent<EventWindowUIView>() : nullptr;
}

EventWindow02UIView* EconomyWorld::Alarm() const {
    GameObject* o = OpenWindow();
    return o ? o->GetComponent<EventWindow02UIView>() : nullptr;
}

std::string EconomyWorld::WindowText() const {
    if (EventWindowUIView* m = Message()) return m->eventText->text;
    if (EventWindow02UIView* a = Alarm()) return a->eventText->text;
    return "(none)";
}

void EconomyWorld::ClearWindows() {
    for (Transform* child : eventRoot->transform().children()) Destroy(&child->gameObject());
}

// The extra 0.1 s takes the engine past the frame in which the message closes.
void EconomyWorld::LetMessageClose() { engine.RunSeconds(EventWindowUIView::kLifetime + 0.1f); }

}  // namespace vrpg::testing
