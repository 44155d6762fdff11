/*
 * Keeps the position and handle size within range, notifying through SetValue.
 */
#include "engine/ui/scrollbar.h"

#include "engine/ui/unit_interval.h"

namespace vrpg {

void Scrollbar::SetValue(float v) {
    float old = value_;
    SetValueWithoutNotify(v);
    // Compares after clamping: at 1, setting 1.5 stays silent.
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = ClampUnit(v); }
void Scrollbar::SetSize(float s) { size_ = ClampUnit(s); }

}  // namespace vrpg
