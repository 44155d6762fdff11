/*
 * Checks the objects it needs before moving either marker, and copies positions once, so later
 * moves of the launch point or target don't reach the markers.
 */
#include "skills/projectiles/arc_markers.h"

#include "engine/core/game_object.h"

namespace vrpg {

bool PlaceArcEnds(GameObject* startPoint, GameObject* destPoint, const GameObject* from,
                  const GameObject* to) {
    if (!from || !startPoint || !destPoint) return false;
    startPoint->transform().SetPosition(from->transform().position());
    destPoint->transform().SetPosition((to ? to : from)->transform().position());
    return true;
}

}  // namespace vrpg
