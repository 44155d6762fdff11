// Key states per frame and the pointer queue.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "tests/engine/ui_fixture.h"

namespace vrpg {
namespace {

class BackKeyReader : public Component {
    VRPG_COMPONENT(BackKeyReader)
    std::string frames;  // one letter per frame: H held, D went down (and held), U came up, . nothing
    void Update() override {
        char c = '.';
        if (Input::GetKeyDown(KeyCode::Escape))
            c = 'D';
        else if (Input::GetKey(KeyCode::Escape))
            c = 'H';
        else if (Input::GetKeyUp(KeyCode::Escape))
            c = 'U';
        frames += c;
    }
};

TEST(InputTest, TheBackKeyChangesOnlyBetweenFrames) {
    Engine engine;
    auto& input = engine.Service<InputSystem>();
    auto& reader = engine.NewObject("GameEnd")->AddComponent<BackKeyReader>();
    engine.Step();
    input.SetKey(KeyCode::Escape, true);
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));  // not before the next frame
    engine.RunFrames(3);
    input.SetKey(KeyCode::Escape, false);
    engine.RunFrames(2);
    input.TapKey(KeyCode::Escape);
    engine.RunFrames(3);
    // A press held down and let go, then a tap from a terminal: down for one frame only.
    EXPECT_EQ(reader.frames, ".DHHU.DU.");
}

class TouchPad : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
    VRPG_COMPONENT(TouchPad)
    std::vector<std::string> seen;
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void Note(const char* what, const PointerEventData& e) {
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.position.x)) + " @" +
                       std::to_string(gameObject().engine().frameCount()));
    }
};

TEST(InputTest, QueuedPointerChangesReachTheUiAtTheNextFrameInOrder) {
    UiScene scene;
    GameObject* pad = scene.Element("Pad", {400, 300}, {200, 200});
    pad->AddComponent<Image>();
    auto& touch = pad->AddComponent<TouchPad>();
    auto& input = scene.engine.Service<InputSystem>();
    input.QueuePointer({1, UiPointerPhase::Down, {400, 300}});
    input.QueuePointer({1, UiPointerPhase::Move, {460, 300}});  // past the drag threshold
    input.QueuePointer({1, UiPointerPhase::Up, {460, 300}});
    EXPECT_TRUE(touch.seen.empty());
    EXPECT_EQ(input.pendingPointerInput(), 3u);
    scene.engine.Step();
    EXPECT_EQ(touch.seen, (std::vector<std::string>{"down 400 @1", "drag 460 @1", "up 460 @1"}));
    EXPECT_EQ(input.pendingPointerInput(), 0u);
    scene.engine.Step();
    EXPECT_EQ(touch.seen.size(), 3u);
}

}  // namespace
}  // namespace vrpg
