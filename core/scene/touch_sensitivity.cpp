/*
 * Converts centimetres to whole pixels through the screen's dpi: 0.5 cm at 300 dpi is 59.05,
 * stored as 59.
 */
#include "core/scene/touch_sensitivity.h"

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/math/mathf.h"

namespace vrpg {

void TouchSensitivity::SetDragThreshold() {
    EventSystem* events = eventSystem.get();
    if (!events) return;
    float dpi = gameObject().engine().Service<Application>().screenDpi();
    events->pixelDragThreshold = Mathf::Truncate(dragThresholdCM * dpi / inchToCm);
}

}  // namespace vrpg
