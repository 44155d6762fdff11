#pragma once
// The scene's UI event settings. The first enabled one is current; without one, pointer
// input is still routed with the default drag threshold.
#include "engine/core/component.h"
#include "engine/ui/ui_membership.h"

namespace vrpg {

class EventSystem : public Component {
    VRPG_COMPONENT(EventSystem)

    // How far (pixels) a pointer must move from where it went down before a drag begins.
    int pixelDragThreshold = UiSystem::kDefaultDragThreshold;

    // The current event system of the running engine, or null.
    static EventSystem* current();

    void OnEnable() override { membership_.Join(*this); }
    void OnDisable() override { membership_.Leave(*this); }
    ~EventSystem() override { membership_.Leave(*this); }

  private:
    UiMembership<EventSystem> membership_;
};

}  // namespace vrpg
