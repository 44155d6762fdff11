/*
 * Turns front-end key requests into per-frame key states and hands queued pointer events to the
 * UI. The setters only record; the Deliver hook runs BeginFrame, which advances the keys before
 * routing pointers, so UI handlers already read the new key states.
 */
#include "engine/input/input.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace vrpg {

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    engine.AddPhaseHook(FramePhase::Deliver, [this] { BeginFrame(); });
}

void InputSystem::SetKey(KeyCode key, bool held) { Key(key).requested = held; }

void InputSystem::TapKey(KeyCode key) { Key(key).tap = true; }

void InputSystem::QueuePointer(const UiPointerInput& e) { pointerQueue_.push_back(e); }

void InputSystem::RoutePointers() {
    if (pointerQueue_.empty()) return;
    routing_.clear();
    // Swapping empties the queue before any handler runs, so an event queued by a handler waits
    // for the next call.
    routing_.swap(pointerQueue_);
    UiSystem& ui = engine_.Service<UiSystem>();
    for (const UiPointerInput& e : routing_) ui.Route(e);
}

void InputSystem::BeginFrame() {
    for (KeyState& k : keys_) {
        k.before = k.now;
        k.now = k.requested || k.tap;
        k.tap = false;
    }
    RoutePointers();
}

namespace Input {
bool GetKey(KeyCode key) { return Engine::Current()->Service<InputSystem>().GetKey(key); }
bool GetKeyDown(KeyCode key) { return Engine::Current()->Service<InputSystem>().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return Engine::Current()->Service<InputSystem>().GetKeyUp(key); }
}  // namespace Input

}  // namespace vrpg
