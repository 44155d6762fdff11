#pragma once
// Scenery that turns see-through while it blocks the camera's view of the hero: a solid box
// on the layer "Except" with a renderer in the normal look and the HideObstacle that swaps it.
#include <string>

#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class HideObstacle;

// Adds the body as a child of `owner`, centred on it, standing on the ground.
HideObstacle& AddSeeThroughBody(GameObject& owner, const std::string& name, Vector3 size);

}  // namespace vrpg
