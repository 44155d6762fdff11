#pragma once
// Puts a list's scroll bar at its start when the list is created.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/scrollbar.h"

namespace vrpg {

class ScrollBarInit : public Component {
    VRPG_COMPONENT(ScrollBarInit)
    Ref<Scrollbar> sBar;

    void Start() override {
        if (sBar) sBar->SetValue(0);
    }
};

}  // namespace vrpg
