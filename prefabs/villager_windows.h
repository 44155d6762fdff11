#pragma once
// The villager windows on the hub: the two info windows and the facility windows, filled
// by UI_NpcStateWindow. A facility window whose screen exists gets a button that opens it.
#include <string>

#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class UI_NpcStateWindow;

UI_NpcStateWindow& BuildVillagerWindows(GameObject& hub);
// Gives the facility window of `npcId` a button (named `buttonName`) that shows `screen`; a
// second button on the same window is placed elsewhere (`at`).
void LinkFacilityScreen(UI_NpcStateWindow& windows, int npcId, GameObject& screen,
                        const std::string& buttonName, Vector2 at = {390, 470});

}  // namespace vrpg
