#pragma once
// The village's crop field: twelve plots tagged "Acre" in two rows from `origin` eastward,
// each with its trigger area and marker anchor, listed in the farm screen in the order of
// the saved plot arrays; the hints and the stock count the plots show over the use button.
// Also the pet farm's two trigger areas that show and hide the magicmon food button.
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class Manager_Farm;
class Manager_Pet;

inline constexpr int kCropPlots = 12;

void BuildCropField(GameObject& hub, Manager_Farm& farm, Vector3 origin);
// The pet farm's areas: the inner one over the pen (a square of `radius` round `center`), the
// outer one along its south side, where the street comes in.
void BuildPetFarmAreas(Manager_Pet& pet, Vector3 center, float radius);

}  // namespace vrpg
