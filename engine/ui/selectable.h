#pragma once
// Base of the UI controls a player can use. A control that is not interactable stays
// visible (and still blocks what lies under it) but ignores the player.
#include "engine/core/component.h"

namespace vrpg {

class Selectable : public Component {
public:
    bool interactable = true;

    // Active in hierarchy, enabled and interactable: a player's press or entry reaches it.
    bool IsUsable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace vrpg
