#pragma once
// A bare named object standing at a point of the scene: spawn points, targets, markers and
// the bodies scene builders hang their components on.
#include <string>

#include "engine/core/engine.h"

namespace vrpg {

inline GameObject* NewPoint(const std::string& name, Vector3 at, Transform* parent = nullptr) {
    GameObject* p = NewObject(name, parent);
    p->transform().SetPosition(at);
    return p;
}

}  // namespace vrpg
