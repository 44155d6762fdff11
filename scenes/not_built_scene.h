#pragma once
// Stands in for a scene that has no builder yet: one line saying so and a way back to the
// title, so a missing scene is never a dead end.
#include <string>

#include "core/scene/method_names.h"
#include "engine/core/component.h"

namespace vrpg {

class NotBuiltNotice : public Component {
    VRPG_COMPONENT(NotBuiltNotice)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kButtonEvent_BackToTitle, &NotBuiltNotice::ButtonEvent_BackToTitle);
    }
    std::string notice;

    void ButtonEvent_BackToTitle();
};

// The notice's line for a scene given by build index (or -1) and name (or empty).
std::string NotBuiltLine(int buildIndex, const std::string& name);
void BuildNotBuiltScene(int buildIndex, const std::string& name);

}  // namespace vrpg
