/*
 * Derives an element's rectangle from its parent's, its anchors, size and pivot. Nothing is
 * cached, so each call climbs the ancestors until one has no RectTransform, and a change higher up
 * shows at the next call.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace vrpg {

Rect RectTransform::ParentRect() const {
    Transform* parent = transform().parent();
    // With an empty parent rectangle the anchors add nothing, and the size is sizeDelta alone.
    if (!parent) return {};
    const RectTransform* p = parent->gameObject().GetComponent<RectTransform>();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    Rect parent = ParentRect();
    // A parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10 give 200 * 0.5 + 10 = 110;
    // with pivot 0.5, x is -55.
    float w = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentRect();
    // The reference is the point at the pivot's fraction of the anchor box, in the parent's space.
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Vector2 local = AnchorReference() + p;
    // Keeps z, as anchors only place x and y.
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

void RectTransform::SetSize(Vector2 size) {
    Rect parent = ParentRect();
    // Solves rect()'s size formula for sizeDelta, so a later change of anchors or parent size
    // changes the result.
    sizeDelta = {size.x - parent.width * (anchorMax.x - anchorMin.x),
                 size.y - parent.height * (anchorMax.y - anchorMin.y)};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Comes last because the position is worked out from the anchors just set.
    SetAnchoredPosition({0, 0});
}

Rect RectTransform::worldRect() const {
    Rect r = rect();
    const Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}};
    // Rotation or negative scale can make any corner the extreme one, so all four are compared and
    // the result is their bounding box.
    Vector3 first = transform().TransformPoint(corners[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int i = 1; i < 4; ++i) {
        Vector3 p = transform().TransformPoint(corners[i]);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace vrpg
