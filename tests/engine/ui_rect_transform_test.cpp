// Layout maths of UI rectangles under a screen canvas.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/engine/ui_fixture.h"

namespace vrpg {
namespace {

using UiRectTest = UiFixture;

TEST_F(UiRectTest, ScreenCanvasMapsWorldToScreenPixelsAtAnyScale) {
    auto& c = *canvas->GetComponent<Canvas>();
    RectTransform& root = *canvas->GetComponent<RectTransform>();
    EXPECT_EQ(root.worldRect(), (Rect{0, 0, 800, 600}));

    c.SetScaleFactor(2);
    // The scale divides the canvas's own units, 800 / 2 = 400 and 600 / 2 = 300, while the world
    // rectangle stays in screen pixels.
    EXPECT_EQ(root.rect().size(), (Vector2{400, 300}));
    EXPECT_EQ(root.worldRect(), (Rect{0, 0, 800, 600}));
    // A 50x50 element at the canvas centre covers 100x100 screen pixels there.
    GameObject* e = engine.NewObject("e", &canvas->transform());
    e->AddComponent<RectTransform>().SetSize({50, 50});
    // The canvas centre is (400, 300) and 50 units at scale 2 are 100 pixels, so the lower-left
    // corner is 400 - 50 = 350 and 300 - 50 = 250.
    EXPECT_EQ(e->GetComponent<RectTransform>()->worldRect(), (Rect{350, 250, 100, 100}));

    // A new screen size refits the canvas.
    ui.SetScreenSize({1000, 500});
    // The scale of 2 survives the resize: 1000 / 2 = 500 and 500 / 2 = 250. The canvas also moves
    // to the new screen centre.
    EXPECT_EQ(root.rect().size(), (Vector2{500, 250}));
    EXPECT_EQ(canvas->transform().position(), (Vector3{500, 250, 0}));
}

TEST_F(UiRectTest, ACanvasMadeInABuilderIsFittedBeforeItsChildrenArePlaced) {
    Prefab hud = MakePrefab("Hud", [](GameObject& root) {
        AddScreenCanvas(root);
        GameObject* corner = root.engine().NewObject("corner", &root.transform());
        auto& rt = corner->AddComponent<RectTransform>();
        // Both anchors sit on the parent's top-right corner, so the result depends on the canvas
        // size. An unfitted canvas would put this element in the wrong place.
        rt.anchorMin = rt.anchorMax = {1, 1};
        rt.SetSize({100, 50});
        rt.SetAnchoredPosition({-50, -25});
        GameObject* pad = root.engine().NewObject("pad", &root.transform());
        pad->AddComponent<RectTransform>().SetSize({200, 200});
        // This position is in world space. If the canvas were fitted only afterwards, its move to
        // the screen centre would carry the pad along.
        pad->transform().SetPosition({150, 150, 0});
    });
    GameObject* root = engine.Instantiate(hud);
    // The corner's centre is (800 - 50, 600 - 25) = (750, 575). Taking off half of 100x50 gives
    // (700, 550).
    EXPECT_EQ(root->transform().Find("corner")->gameObject().GetComponent<RectTransform>()->worldRect(),
              (Rect{700, 550, 100, 50}));
    EXPECT_EQ(root->transform().Find("pad")->gameObject().GetComponent<RectTransform>()->worldRect(),
              (Rect{50, 50, 200, 200}));
}

TEST_F(UiRectTest, AnchoredPositionIsThePivotRelativeToTheAnchors) {
    struct Case {
        Vector2 anchor, pivot, anchored;
        Vector2 wantLocal;  // in the 800x600 canvas, centred pivot
    };
    // The local position is the anchor's distance from the canvas centre plus the offset. For
    // anchor (0, 0) that is -400 + 10 = -390 and -300 + 20 = -280. The pivot of (0, 0) in the last
    // row does not enter the sum, since the position is that of the pivot itself.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {10, 20}},
        {{0, 0}, {0.5f, 0.5f}, {10, 20}, {-390, -280}},  // bottom-left corner + offset
        {{1, 1}, {0, 0}, {-100, -50}, {300, 250}},
    };
    for (const Case& c : cases) {
        GameObject* o = engine.NewObject("o", &canvas->transform());
        auto& rt = o->AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = c.anchor;
        rt.pivot = c.pivot;
        rt.SetAnchoredPosition(c.anchored);
        EXPECT_EQ((Vector2{o->transform().localPosition().x, o->transform().localPosition().y}), c.wantLocal);
        EXPECT_EQ(rt.anchoredPosition(), c.anchored);
    }
}

TEST_F(UiRectTest, StretchedElementsFollowTheirParentsSize) {
    GameObject* panel = Element("panel", {400, 300}, {200, 100});
    GameObject* fill = Cover("fill", panel);
    auto& rt = *fill->GetComponent<RectTransform>();
    // With no inset the child takes its parent's rectangle exactly: centre (400, 300) less half of
    // 200x100 gives (300, 250).
    EXPECT_EQ(rt.worldRect(), (Rect{300, 250, 200, 100}));
    // Inset by 10 on every side.
    rt.sizeDelta = {-20, -20};
    // The size is the parent's plus sizeDelta, 200 - 20 = 180 and 100 - 20 = 80. The centred pivot
    // puts the local origin in the middle, hence -90 and -40.
    EXPECT_EQ(rt.rect(), (Rect{-90, -40, 180, 80}));
    rt.SetSize({50, 40});
    // On a stretched element SetSize has to store the difference from the parent: 50 - 200 = -150
    // and 40 - 100 = -60.
    EXPECT_EQ(rt.sizeDelta, (Vector2{-150, -60}));
    EXPECT_EQ(rt.rect().size(), (Vector2{50, 40}));
}

TEST_F(UiRectTest, PadAndKnobMathsOfAStick) {
    // What an on-screen stick does: the pad jumps to the touch, the knob follows the finger
    // and its offset from the pad is read back as its local position.
    GameObject* pad = Element("pad", {100, 100}, {200, 200});
    GameObject* knob = Element("knob", {100, 100}, {60, 60}, pad);
    Vector2 touch{520, 180};
    pad->transform().SetPosition({touch.x, touch.y, 0});
    // The knob started at the pad's centre with a local offset of zero, so moving the pad brings
    // it along.
    EXPECT_EQ(knob->transform().position(), (Vector3{520, 180, 0}));
    Vector2 finger{620, 180};
    Vector3 offset = Vector3{finger.x, finger.y, 0} - pad->transform().position();
    float radius = pad->GetComponent<RectTransform>()->rect().width * 0.25f;
    // The finger is 100 pixels from the pad and the radius is 200 * 0.25 = 50, so the offset is
    // cut to (50, 0, 0) with its direction kept. The knob then lands at 520 + 50 = 570.
    knob->transform().SetLocalPosition(Vector3::ClampMagnitude(offset, radius));
    EXPECT_EQ(knob->transform().localPosition(), (Vector3{50, 0, 0}));
    EXPECT_EQ(knob->transform().position(), (Vector3{570, 180, 0}));
}

}  // namespace
}  // namespace vrpg
