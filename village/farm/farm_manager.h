#pragma once
// The field's list of plots, kept for the scene; nothing reads it (the farm screen keeps its
// own list, in the order of the saved plot arrays).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class GrowCropsProcess;

class FarmManager : public Component {
    VRPG_COMPONENT(FarmManager)
    std::vector<Ref<GrowCropsProcess>> cropList;
};

}  // namespace vrpg
