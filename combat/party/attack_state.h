#pragma once
// One attack slot of the hero: the clip it plays.
#include <string>

#include "engine/core/component.h"

namespace vrpg {

class AttackState : public Component {
    VRPG_COMPONENT(AttackState)
    std::string attackName;
    int propety = 0;  // element tag written by the shuffles; nothing reads it
};

}  // namespace vrpg
