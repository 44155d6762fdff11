#pragma once
// Switches its object off a set time after each time it is switched on, or at once while
// `isHideStop` is set (the fishing spot uses that to stop a ripple for good).
#include "core/scene/method_names.h"
#include "engine/core/component.h"

namespace vrpg {

class HideObject : public Component {
    VRPG_COMPONENT(HideObject)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kHideModel, &HideObject::HideModel); }
    float hideTime = 0;
    bool isHideStop = false;

    void OnEnable() override;
    void HideModel();
};

}  // namespace vrpg
