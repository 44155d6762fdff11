#pragma once
// Pointer (touch or mouse) events as UI components receive them.
//
// A component takes an event by deriving from the handler of that event, e.g.
//   class Stick : public Component, public PointerDownHandler, public DragHandler { ... };
// Events go to the top-most raycast target under the pointer or the nearest parent of it
// that has a handler (see UiSystem).
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;

enum class UiPointerPhase { Down, Move, Up };

// One raw pointer change in screen pixels (origin bottom left), fed to UiSystem::Route.
struct UiPointerInput {
    int pointerId = 0;
    UiPointerPhase phase = UiPointerPhase::Down;
    Vector2 position;
};

// What a handler is told. The object pointers are valid for the call only.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;       // now
    Vector2 pressPosition;  // where the pointer went down
    Vector2 delta;          // since the previous event of this pointer
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // took the press (a down or click handler)
    GameObject* pointerDrag = nullptr;   // takes the drag
    GameObject* hit = nullptr;           // top-most raycast target at the last down or up
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace vrpg
