#pragma once
// A navigation obstacle (a closed gate, say) that can be switched off. Kept as data: agents
// walk straight paths and do not route around obstacles, so only its state is observable.
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace vrpg {

class NavMeshObstacle : public Component {
    VRPG_COMPONENT(NavMeshObstacle)
    enum class Shape { Box, Capsule };
    Shape shape = Shape::Box;
    Vector3 center{};
    Vector3 size{1, 1, 1};  // box
    float radius = 0.5f;    // capsule
    float height = 2;       // capsule
    bool carving = false;

    // Whether it would block the way now: enabled on an active object.
    bool isBlocking() const { return isActiveAndEnabled(); }
};

}  // namespace vrpg
