#include "engine/input/input.h"

#include "engine/core/engine.h"

namespace vrpg {

InputSystem::InputSystem(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Deliver, [this] { BeginFrame(); });
}

void InputSystem::SetKey(KeyCode key, bool held) { Key(key).requested = held; }

void InputSystem::TapKey(KeyCode key) { Key(key).tap = true; }

void InputSystem::QueuePointerEvent(const PointerEvent& e) { pointerQueue_.push_back(e); }

void InputSystem::TakePointerEvents(std::vector<PointerEvent>& out) {
    out.clear();
    out.swap(pointerQueue_);
}

void InputSystem::BeginFrame() {
    for (KeyState& k : keys_) {
        k.before = k.now;
        k.now = k.requested || k.tap;
        k.tap = false;
    }
}

namespace Input {
bool GetKey(KeyCode key) { return Engine::Current()->Service<InputSystem>().GetKey(key); }
bool GetKeyDown(KeyCode key) { return Engine::Current()->Service<InputSystem>().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return Engine::Current()->Service<InputSystem>().GetKeyUp(key); }
}  // namespace Input

}  // namespace vrpg
