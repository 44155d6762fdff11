#pragma once
// Switches off the sea port's blocking colliders in scenes that need the way open.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class HideColliderObject : public Component {
    VRPG_COMPONENT(HideColliderObject)
    bool isCollA = false;
    bool isCollB = false;
    Ref<GameObject> collObjectA;  // "SeaPortA_Coll"
    Ref<GameObject> collObjectB;  // "SeaPortB_Coll"

    void Start() override;
};

}  // namespace vrpg
