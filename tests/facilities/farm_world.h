#pragma once
// A village with the farm: the farm screen and its twelve-plot field built as the village
// builds them, on the facility test canvas with the event window, and the steps the farm tests share:
// stepping the avatar onto and off a plot, planting, growing by game time, reading a plot's models.
#include <string>

#include "facilities/manager_farm.h"
#include "tests/village/economy/economy_world.h"
#include "village/farm/grow_crops_process.h"

namespace vrpg::testing {

class FarmWorld : public EconomyWorld {
  protected:
    static constexpr Vector3 kField{0, 0, 40};

    // Builds the screen and the field (the restore runs now, from the live state).
    void BuildFarm();
    GrowCropsProcess& Plot(int i) { return *farm->cropList[static_cast<size_t>(i)]; }
    // The avatar stands on plot i (trigger contact), or walks far away from every plot.
    void StepOnto(int i);
    void StepOff();
    // Steps onto an empty plot and plants seed kind `kind` (one in stock is enough).
    void Plant(int i, int kind);
    // The names of the plot's crop model and of the markers under its anchor.
    std::string Model(int i);
    std::string Markers(int i);
    void DestroyMarkers(int i);
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }

    Manager_Farm* farm = nullptr;
};

}  // namespace vrpg::testing
