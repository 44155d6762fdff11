#pragma once
// The layout of a UI element inside its parent's rectangle.
//
// The object's Transform stays the one source of its position: under a screen canvas world
// x/y are screen pixels (origin bottom left), so `transform().position()` is where the
// element's pivot is on screen and `localPosition` is its offset inside the parent.
// `anchoredPosition` is the same position read relative to the anchors; set anchors and
// size before it. A new element has no area (size 0) until it is given one.
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/ui/rect.h"

namespace vrpg {

class RectTransform : public Component {
    VRPG_COMPONENT(RectTransform)

    // Corners of the anchor box as fractions of the parent's rectangle.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // Size beyond the anchor box (the whole size when both anchors meet).
    Vector2 sizeDelta{0, 0};
    // The point the element is placed by, as a fraction of its own size.
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle in the element's own space, relative to its pivot.
    Rect rect() const;
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Sets the size with the current anchors (sizeDelta follows).
    void SetSize(Vector2 size);
    // Fills the parent: anchors at its corners, no extra size, centred.
    void Stretch();

    // The rectangle in world space, which is screen pixels under a screen canvas.
    Rect worldRect() const;

  private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
};

}  // namespace vrpg
