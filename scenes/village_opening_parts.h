#pragma once
// What the village holds for a new player and for the village's growth: the building sites
// with their ruins, buildings and sign boards, the construction screen, the guide markers,
// the opening window, the ranked board, and Caley, Albert and the dog. Added to the village
// scene by its builder, after everything else of the hub is in place.
namespace vrpg {

class GameObject;

void BuildVillageOpeningParts(GameObject& hub);

}  // namespace vrpg
