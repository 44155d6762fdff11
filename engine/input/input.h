#pragma once
// Input from the front end (or a test): key states per frame and a queue of pointer events.
// The front end writes between frames; the game reads during a frame. Key states change
// only at the start of a frame, so every reader in a frame sees the same state.
//
//   input.SetKey(KeyCode::Escape, true);   // the back key goes down
//   input.TapKey(KeyCode::Escape);         // down for exactly one frame (terminals have no key-up)
//   if (Input::GetKey(KeyCode::Escape)) ...
//
// Pointer changes queued between frames are routed to the UI (UiSystem::Route) in order at
// the start of the next frame, before any Start or Update.
#include <array>
#include <vector>

#include "engine/ui/pointer_events.h"

namespace vrpg {

class Engine;

// The phone's back key arrives as Escape.
enum class KeyCode { Escape, Count };

class InputSystem {
  public:
    explicit InputSystem(Engine& engine);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Front end side.
    void SetKey(KeyCode key, bool held);
    void TapKey(KeyCode key);
    void QueuePointer(const UiPointerInput& e);

    // Game side: held this frame, went down this frame, came up this frame.
    bool GetKey(KeyCode key) const { return Key(key).now; }
    bool GetKeyDown(KeyCode key) const { return Key(key).now && !Key(key).before; }
    bool GetKeyUp(KeyCode key) const { return !Key(key).now && Key(key).before; }

    size_t pendingPointerInput() const { return pointerQueue_.size(); }

  private:
    struct KeyState {
        bool requested = false;  // what the front end holds
        bool tap = false;        // one frame down, then up
        bool now = false;
        bool before = false;
    };
    const KeyState& Key(KeyCode k) const { return keys_[static_cast<size_t>(k)]; }
    KeyState& Key(KeyCode k) { return keys_[static_cast<size_t>(k)]; }
    void BeginFrame();
    void RoutePointers();

    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
    Engine& engine_;
    std::vector<UiPointerInput> pointerQueue_;
    std::vector<UiPointerInput> routing_;  // reused; handlers may queue more meanwhile
};

// The running engine's input, as game code reads it.
namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
}  // namespace Input

}  // namespace vrpg
