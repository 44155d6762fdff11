#pragma once
// The fishing spot in the village: its trigger area on the shore with the fishing screen,
// the angler at the water's edge, the bobber with its ripple and run points, the line, the
// six casting points and the fishing camera; and on the hub the fishing button, the fishing
// screen with its result, new-record, ranking and caution windows.
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class Manager_Fishing;
class MoneyUIAnimation;

// `shore` is where the angler stands; the water lies toward +z.
Manager_Fishing& BuildFishingSpot(GameObject& hub, MoneyUIAnimation& money, Vector3 shore);

}  // namespace vrpg
