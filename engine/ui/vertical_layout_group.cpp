/*
 * Walks the children in order, moving a top edge y down past each row that is active, not being
 * destroyed and has a RectTransform.
 */
#include "engine/ui/vertical_layout_group.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace vrpg {

void VerticalLayoutGroup::LateUpdate() { Arrange(); }

void VerticalLayoutGroup::Arrange() {
    const RectTransform* own = GetComponent<RectTransform>();
    const float top = own ? own->rect().height * 0.5f : 0;
    float y = top - padding;
    for (Transform* child : transform().children()) {
        GameObject& row = child->gameObject();
        if (!row.activeSelf() || row.destroyPending()) continue;
        RectTransform* r = row.GetComponent<RectTransform>();
        if (!r) continue;
        const float h = r->rect().height;
        // SetAnchoredPosition places the pivot, not the top edge: with y 46, height 20 and pivot.y
        // 0.5 the row goes to 36.
        r->SetAnchoredPosition({0, y - h * (1 - r->pivot.y)});
        y -= h + spacing;
    }
}

}  // namespace vrpg
