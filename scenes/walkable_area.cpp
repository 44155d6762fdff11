/*
 * Finds the x/z rectangle around the scene's world objects and the extra points, widens it by the
 * margin and hands it to the navigation service; objects awaiting destruction do not count.
 */
#include "scenes/walkable_area.h"

#include <algorithm>
#include <optional>

#include "engine/core/engine.h"
#include "engine/navigation/navigation_world.h"
#include "engine/ui/rect_transform.h"

namespace vrpg {
namespace {

bool OnInterface(const GameObject& o) {
    // A RectTransform on any ancestor is enough, so a plain object inside a panel is left out too.
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<RectTransform>()) return true;
    return false;
}

}  // namespace

void SetWalkableAreaFromLayout(const std::vector<Vector3>& alsoReached, float margin) {
    Engine& engine = *Engine::Current();
    std::optional<WalkableArea> area;
    std::vector<Vector3> points = alsoReached;
    for (GameObject* o : engine.AllObjects())
        if (!o->destroyPending() && !OnInterface(*o)) points.push_back(o->transform().position());
    for (const Vector3& p : points) {
        if (!area) {
            // The first point seeds all four edges; starting from zeros would pull the origin into
            // the rectangle.
            area = WalkableArea{p.x, p.z, p.x, p.z};
            continue;
        }
        area->minX = std::min(area->minX, p.x);
        area->minZ = std::min(area->minZ, p.z);
        area->maxX = std::max(area->maxX, p.x);
        area->maxZ = std::max(area->maxZ, p.z);
    }
    if (!area) return;
    area->minX -= margin;
    area->minZ -= margin;
    area->maxX += margin;
    area->maxZ += margin;
    engine.Service<NavigationWorld>().SetWalkableArea(*area);
}

}  // namespace vrpg
