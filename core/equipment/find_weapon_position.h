#pragma once
// Marker inside every body model: where the weapon and the shield hang on that body.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class FindWeaponPosition : public Component {
    VRPG_COMPONENT(FindWeaponPosition)
    Ref<GameObject> weaponPosition;
    Ref<GameObject> shieldPosition;
};

}  // namespace vrpg
