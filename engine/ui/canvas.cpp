/*
 * Fits a parentless screen canvas by setting its RectTransform and its Transform together; world
 * canvases and nested ones are left as they were placed.
 */
#include "engine/ui/canvas.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace vrpg {

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    membership_.Join(*this);
    Layout();
}

void Canvas::SetScaleFactor(float scale) {
    // Written as a negation so that NaN is refused too, not just zero and negatives.
    if (!(scale > 0)) {
        Log::Warning("Canvas " + name() + ": scale factor must be above 0; kept " +
                     std::to_string(scaleFactor_));
        return;
    }
    scaleFactor_ = scale;
    Layout();
}

void Canvas::Layout() {
    if (renderMode != CanvasRenderMode::ScreenSpace || transform().parent()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 screen = UiSystemOf(*this).screenSize();
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // For a 1920 x 1080 screen at scale 2 the size is 960 x 540, placed at (960, 540) and scaled
    // by 2, so it covers the screen exactly.
    rt->sizeDelta = screen / scaleFactor_;
    transform().SetLocalPosition({screen.x / 2, screen.y / 2, 0});
    transform().SetLocalRotation(Quaternion::identity());
    transform().SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
}

Canvas& AddScreenCanvas(GameObject& root, float scaleFactor) {
    // The RectTransform must exist before SetScaleFactor, whose Layout call returns early without
    // one.
    if (!root.GetComponent<RectTransform>()) root.AddComponent<RectTransform>();
    Canvas& c = root.AddComponent<Canvas>();
    c.SetScaleFactor(scaleFactor);
    return c;
}

}  // namespace vrpg
