#pragma once
// The root of a UI. A root screen canvas fits itself to the screen: its rectangle is the
// screen divided by its scale factor, centred, so that under it world x/y are screen
// pixels. A world canvas (a speech bubble over a head) is placed like any object and
// takes no pointer events.
//
// Builders make a screen canvas with AddScreenCanvas, which fits it at once: a canvas added
// with AddComponent inside a builder fits itself only when the build wakes it, after its
// children were placed.
#include "engine/core/component.h"
#include "engine/ui/ui_membership.h"

namespace vrpg {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
    VRPG_COMPONENT(Canvas)

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    // Higher draws on top of lower, whatever the hierarchy order.
    int sortingOrder = 0;

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale);
    // Refits to the screen; runs on enable, on a screen size change and on a new scale.
    void Layout();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { membership_.Leave(*this); }
    ~Canvas() override { membership_.Leave(*this); }

  private:
    float scaleFactor_ = 1;
    UiMembership<Canvas> membership_;
};

// Adds a fitted screen canvas (and its RectTransform) to a root object.
Canvas& AddScreenCanvas(GameObject& root, float scaleFactor = 1);

}  // namespace vrpg
