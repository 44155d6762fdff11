// Pointer routing: which element a touch reaches, the drag threshold, clicks and drags.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_fixture.h"

namespace vrpg {
namespace {

// Routes down, move and up events into the UI system and compares the handler calls they cause, in
// order, with an expected list. The test components report through this one global pointer, so
// each test aims it at its own list before routing and resets it to null when done. Tests that
// need a fresh scene for each row build a UiScene themselves; the others share the fixture's scene
// and its short Down, Move and Up helpers.
std::vector<std::string>* g_seen = nullptr;

// With no list set the event is dropped, so a component can still be called when no test is
// listening.
void Note(const Component& c, const char* what) {
    if (g_seen) g_seen->push_back(c.name() + "." + what);
}

// Takes every pointer event and notes it as "<object>.<event>".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
    VRPG_COMPONENT(Recorder)
    bool takesClicks = true;
    // Kept so that a test can check the position a drag delivers, which the noted text leaves out.
    Vector2 lastDrag;
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
    void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
    void OnDrag(PointerEventData& e) override {
        lastDrag = e.position;
        Note(*this, "drag");
    }
    void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
};

// Only presses and drags, as an on-screen stick takes them.
class StickArea : public Component,
                  public PointerDownHandler,
                  public PointerUpHandler,
                  public BeginDragHandler,
                  public DragHandler,
                  public EndDragHandler {
    // There is no click handler here, so the expected lists for a stick hold no "click" even when
    // it is released over itself.
    VRPG_COMPONENT(StickArea)
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
    void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
    void OnDrag(PointerEventData&) override { Note(*this, "drag"); }
    void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
};

using Seen = std::vector<std::string>;

struct UiPointerTest : UiFixture {
    Seen seen;
    UiPointerTest() { g_seen = &seen; }
    // This body runs before seen and the base class with its engine are destroyed, so an event
    // during teardown finds null and not a dead list.
    ~UiPointerTest() override { g_seen = nullptr; }
    // The id tells touches apart; tests with a single finger leave it at 0.
    void Down(Vector2 p, int id = 0) { ui.Route({id, UiPointerPhase::Down, p}); }
    void Move(Vector2 p, int id = 0) { ui.Route({id, UiPointerPhase::Move, p}); }
    void Up(Vector2 p, int id = 0) { ui.Route({id, UiPointerPhase::Up, p}); }
    // Adds the Image that lets a touch hit the element. Handlers are left to the caller, so a test
    // decides who reacts.
    GameObject* Target(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        GameObject* o = Element(name, center, size, parent);
        o->AddComponent<Image>();
        return o;
    }
};

TEST(UiPointerRouting, DragBeginsOnlyPastTheThreshold) {
    struct Case {
        int threshold;  // -1: no event system, the default applies
        float firstMove, secondMove;
        Seen want;
    };
    // The distance must exceed the threshold: a move of exactly 10 is no drag, 10.5 is. It is
    // measured from the press point, so going from 10 to 10.5 begins a drag although that step is
    // only half a pixel. The move that begins a drag also delivers its first "drag", and on
    // release "up" comes before "end".
    const Case cases[] = {
        {-1, 10, 10, {"stick.down", "stick.up"}},
        {-1, 10, 10.5f, {"stick.down", "stick.begin", "stick.drag", "stick.up", "stick.end"}},
        {62, 61, 62, {"stick.down", "stick.up"}},
        {62, 63, 70, {"stick.down", "stick.begin", "stick.drag", "stick.drag", "stick.up", "stick.end"}},
        // Once begun, the drag goes on even back inside the threshold.
        {62, 63, 1, {"stick.down", "stick.begin", "stick.drag", "stick.drag", "stick.up", "stick.end"}},
        {0, 0, 0.5f, {"stick.down", "stick.begin", "stick.drag", "stick.up", "stick.end"}},
    };
    for (const Case& c : cases) {
        UiScene s;
        Seen got;
        g_seen = &got;
        if (c.threshold >= 0)
            s.engine.NewObject("EventSystem")->AddComponent<EventSystem>().pixelDragThreshold = c.threshold;
        // Covers 0 to 400 on both axes, so each point routed below stays over the stick and only
        // the distance matters.
        GameObject* area = s.Element("stick", {200, 200}, {400, 400});
        area->AddComponent<Image>();
        area->AddComponent<StickArea>();
        s.ui.Route({0, UiPointerPhase::Down, {100, 100}});
        s.ui.Route({0, UiPointerPhase::Move, {100 + c.firstMove, 100}});
        s.ui.Route({0, UiPointerPhase::Move, {100 + c.secondMove, 100}});
        s.ui.Route({0, UiPointerPhase::Up, {100 + c.secondMove, 100}});
        EXPECT_EQ(got, c.want) << c.threshold << " " << c.firstMove << " " << c.secondMove;
        EXPECT_EQ(s.ui.activePointerCount(), 0);
    }
    // The last row's list is already gone, so the pointer must not be left aimed at it.
    g_seen = nullptr;
}

TEST(UiPointerRouting, TheTopMostEnabledRaycastTargetTakesTheTouch) {
    struct Case {
        const char* what;
        std::function<void(UiScene&, GameObject& back, GameObject& front)> setup;
        const char* want;
    };
    const Case cases[] = {
        {"later sibling on top", [](UiScene&, GameObject&, GameObject&) {}, "front.down"},
        {"not a raycast target",
         [](UiScene&, GameObject&, GameObject& f) { f.GetComponent<Image>()->raycastTarget = false; },
         "back.down"},
        {"hidden", [](UiScene&, GameObject&, GameObject& f) { f.SetActive(false); }, "back.down"},
        {"image disabled",
         [](UiScene&, GameObject&, GameObject& f) { f.GetComponent<Image>()->SetEnabled(false); },
         "back.down"},
        {"moved to the end", [](UiScene&, GameObject& b, GameObject&) { b.transform().SetAsLastSibling(); },
         "back.down"},
        {"higher canvas order",
         [](UiScene& s, GameObject& b, GameObject&) {
             // The original canvas is then moved last among its siblings, which would favour the
             // front element; only the sorting order of 1 can bring the back one on top.
             // Re-parenting keeps the world position, so the touch point still lies over it.
             GameObject* top = s.engine.NewObject("Popup");
             top->AddComponent<Canvas>().sortingOrder = 1;
             b.transform().SetParent(&top->transform());
             s.canvas->transform().SetAsLastSibling();
         },
         "back.down"},
        {"world canvas takes nothing",
         [](UiScene& s, GameObject&, GameObject&) {
             s.canvas->GetComponent<Canvas>()->renderMode = CanvasRenderMode::WorldSpace;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        UiScene s;
        Seen got;
        g_seen = &got;
        GameObject* layers[2];
        for (int i = 0; i < 2; ++i) {
            // Both layers cover the same square, 250 to 350 on each axis, so the touch at (320,
            // 280) is inside both and the row's setup alone decides who gets it.
            layers[i] = s.Element(i == 0 ? "back" : "front", {300, 300}, {100, 100});
            layers[i]->AddComponent<Image>();
            layers[i]->AddComponent<Recorder>();
        }
        c.setup(s, *layers[0], *layers[1]);
        s.ui.Route({0, UiPointerPhase::Down, {320, 280}});
        Seen want;
        // A null want stands for an empty list: nobody may hear the touch.
        if (c.want) want.push_back(c.want);
        EXPECT_EQ(got, want) << c.what;
    }
    g_seen = nullptr;
}

TEST_F(UiPointerTest, EventsGoToTheNearestHandlerAboveWhatWasHit) {
    GameObject* area = Target("area", {400, 300}, {200, 200});
    area->AddComponent<Recorder>();
    GameObject* label = Element("label", {400, 300}, {50, 20}, area);
    label->AddComponent<Text>();  // hit first, but has no handler
    ui.Tap({400, 300});
    // The label is the area's child, so the search for a handler climbs from it to the area's
    // Recorder. The release is told before the click.
    EXPECT_EQ(seen, (Seen{"area.down", "area.up", "area.click"}));
    seen.clear();
    ui.Tap({10, 10});  // empty screen
    EXPECT_TRUE(seen.empty());
}

TEST_F(UiPointerTest, AButtonClicksWhenReleasedOverItself) {
    GameObject* b = Target("ok", {400, 300}, {100, 40});
    Button& button = b->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ui.Tap({420, 310});
    EXPECT_EQ(clicks, 1);
    // Slid off before letting go.
    Down({420, 310});
    // The up carries the new position itself, with no move before it. The button ends at x = 450,
    // so 600 is off it.
    Up({600, 310});
    EXPECT_EQ(clicks, 1);
    // A tap on a button that is not interactable reaches it but does nothing.
    button.interactable = false;
    ui.Tap({420, 310});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, ADragThatGoesElsewhereLetsTheButtonGo) {
    // A button in a list that scrolls by dragging.
    GameObject* list = Target("list", {400, 300}, {300, 300});
    list->AddComponent<Recorder>();
    GameObject* row = Target("row", {400, 300}, {300, 50}, list);
    Button& button = row->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Down({400, 300});
    // 30 pixels is past the default threshold of 10, so the drag begins and goes to the list above
    // the row.
    Move({400, 330});
    Up({400, 330});
    EXPECT_EQ(clicks, 0);
    // The list hears no "down" or "up", because the press belonged to the row's button; it only
    // takes over the drag.
    EXPECT_EQ(seen, (Seen{"list.begin", "list.drag", "list.end"}));
}

TEST_F(UiPointerTest, PointersAreIndependent) {
    // A thumb on the stick while the other taps a skill button.
    GameObject* stick = Target("stick", {150, 150}, {300, 300});
    stick->AddComponent<StickArea>();
    GameObject* skill = Target("skill", {700, 100}, {80, 80});
    int casts = 0;
    skill->AddComponent<Button>().onClick.AddListener([&] { ++casts; });
    Down({150, 150}, 0);
    Move({190, 150}, 0);
    // The whole tap of pointer 1 falls between two moves of pointer 0. If they shared a press, its
    // up would end the stick's drag, and the second "stick.drag" below would be missing.
    ui.Tap({700, 100}, 1);
    Move({200, 160}, 0);
    Up({200, 160}, 0);
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(seen, (Seen{"stick.down", "stick.begin", "stick.drag", "stick.drag", "stick.up", "stick.end"}));
}

TEST_F(UiPointerTest, ATargetSwitchedOffOrDestroyedMidDragHearsNoMore) {
    GameObject* area = Target("area", {400, 300}, {400, 400});
    Recorder& r = area->AddComponent<Recorder>();
    Down({400, 300});
    Move({450, 300});
    EXPECT_EQ(r.lastDrag, (Vector2{450, 300}));
    // Switched off while the drag is running: the later move and up reach nobody, so the list
    // below has neither "up" nor "end".
    area->SetActive(false);
    Move({460, 300});
    Up({460, 300});
    EXPECT_EQ(seen, (Seen{"area.down", "area.begin", "area.drag"}));

    area->SetActive(true);
    seen.clear();
    Down({400, 300});
    Move({450, 300});
    // As above, but the target is gone for good once the step has run; neither area nor r may be
    // used after it.
    Destroy(area);
    engine.Step();
    Move({460, 300});
    Up({460, 300});
    EXPECT_EQ(seen, (Seen{"area.down", "area.begin", "area.drag"}));
    // A down for a pointer that never went up finishes the old press first.
    GameObject* other = Target("other", {400, 300}, {400, 400});
    other->AddComponent<Recorder>();
    seen.clear();
    Down({400, 300});
    Down({400, 300});
    // The second down lands on the same element, so the old press ends as a full click before the
    // new one starts.
    EXPECT_EQ(seen, (Seen{"other.down", "other.up", "other.click", "other.down"}));
    // The second press is still held at this point; ReleaseAll must leave no pointer active.
    ui.ReleaseAll();
    EXPECT_EQ(ui.activePointerCount(), 0);
}

}  // namespace
}  // namespace vrpg
