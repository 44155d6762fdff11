// Key states per frame and the pointer queue.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

class BackKeyReader : public Component {
    VRPG_COMPONENT(BackKeyReader)
    std::string frames;  // one letter per frame: H held, D went down (and held), U came up, . nothing
    void Update() override {
        char c = '.';
        if (Input::GetKeyDown(KeyCode::Escape)) c = 'D';
        else if (Input::GetKey(KeyCode::Escape)) c = 'H';
        else if (Input::GetKeyUp(KeyCode::Escape)) c = 'U';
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

TEST(InputTest, PointerEventsWaitInOrderUntilTaken) {
    Engine engine;
    auto& input = engine.Service<InputSystem>();
    input.QueuePointerEvent({PointerEventType::Down, 1, {100, 50}});
    input.QueuePointerEvent({PointerEventType::Move, 1, {130, 50}});
    input.QueuePointerEvent({PointerEventType::Up, 1, {130, 50}});
    engine.RunFrames(2);  // nobody took them yet
    std::vector<PointerEvent> taken{{PointerEventType::Up, 9, {}}};
    input.TakePointerEvents(taken);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].type, PointerEventType::Down);
    EXPECT_EQ(taken[1].position, (Vector2{130, 50}));
    EXPECT_EQ(taken[2].type, PointerEventType::Up);
    EXPECT_EQ(input.pendingPointerEvents(), 0u);
    input.TakePointerEvents(taken);
    EXPECT_TRUE(taken.empty());
}

}  // namespace
}  // namespace vrpg
