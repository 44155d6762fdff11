#pragma once
// Where a lobbed object's arc runs: its template's two end markers, placed when it is thrown.
namespace vrpg {

class GameObject;

// Puts `startPoint` at the launch point `from` and `destPoint` at the target `to` (at the launch
// point again when there is no target). False, with nothing moved, when the launch point or
// either marker is missing: the object has nothing to fly from.
[[nodiscard]] bool PlaceArcEnds(GameObject* startPoint, GameObject* destPoint, const GameObject* from,
                                const GameObject* to);

}  // namespace vrpg
