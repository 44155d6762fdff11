#pragma once
// A button: clicking it (pointer or Press from a test or the front end) calls its onClick
// handlers, but only while it is active in hierarchy, enabled and interactable.
#include <string>
#include <vector>

#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace vrpg {

class Button : public Selectable, public PointerClickHandler {
    VRPG_COMPONENT(Button)

    UiEvent<> onClick;

    // Presses the button; false (and no handler called) when it is not usable.
    bool Press();
    std::vector<std::string> handlerNames() const { return onClick.HandlerNames(); }

    void OnPointerClick(PointerEventData&) override { Press(); }
};

}  // namespace vrpg
