#pragma once
// A scroll bar: a handle position 0..1 and the handle's size 0..1.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace vrpg {

class Scrollbar : public Selectable {
    VRPG_COMPONENT(Scrollbar)

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1; the handlers hear of a real change only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);

  private:
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace vrpg
