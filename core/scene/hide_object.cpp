#include "core/scene/hide_object.h"

namespace vrpg {

void HideObject::OnEnable() {
    // A timer left from an earlier showing would cut this one short.
    CancelInvoke(method::kHideModel);
    if (isHideStop) {
        HideModel();
        return;
    }
    Invoke(method::kHideModel, hideTime);
}

void HideObject::HideModel() { gameObject().SetActive(false); }

}  // namespace vrpg
