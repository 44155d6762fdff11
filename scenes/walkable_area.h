#pragma once
#include <vector>

#include "engine/math/vector.h"

// The ground a scene's agents may walk, taken from the scene's own layout: it stands in for the
// extent of the navigation mesh a scene would be baked with.
namespace vrpg {

// How far past the outermost placed thing the ground still reaches.
inline constexpr float kWalkableMargin = 10.0f;

// Sets the navigation's walkable area to the bounding rectangle (x/z) of every object the scene
// has placed in the world so far (interface objects left out), grown by the margin. Call it at
// the end of a scene builder. `alsoReached` adds the points that things the scene places later
// (from templates) will stand on.
void SetWalkableAreaFromLayout(const std::vector<Vector3>& alsoReached = {}, float margin = kWalkableMargin);

}  // namespace vrpg
