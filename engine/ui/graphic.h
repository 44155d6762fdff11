#pragma once
// Base of what the UI draws (images, texts): a colour with alpha, and whether pointer
// events hit it. Hit tests use the object's RectTransform.
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/ui_membership.h"

namespace vrpg {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    void OnEnable() override { membership_.Join(*this); }
    void OnDisable() override { membership_.Leave(*this); }
    ~Graphic() override { membership_.Leave(*this); }

  private:
    UiMembership<Graphic> membership_;
};

}  // namespace vrpg
