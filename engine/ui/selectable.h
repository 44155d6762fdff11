#pragma once
// Base of the UI controls a player can use. A control that is not interactable stays
// visible (and still blocks what lies under it) but ignores the player. A control takes a
// press on it itself, so the press never reaches a handler behind it.
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace vrpg {

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
  public:
    bool interactable = true;

    // Active in hierarchy, enabled and interactable: a player's press or entry reaches it.
    bool IsUsable() const { return interactable && isActiveAndEnabled(); }

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
};

}  // namespace vrpg
