#pragma once
// The hero's party in a stage: the root the stage set-up moves to the quest's spawn point,
// with the battle hero below it (tag "Player"), its speech point, its effect anchor
// "BipRoot" and a collider for the scene's trigger boxes, the allies' follow points and the
// dog (the golem and magicmon come from the battle HUD); and the outfit models the hero is
// dressed in, which carry the battle clips.
#include "engine/math/vector.h"

namespace vrpg {

class Equipment_Manager;
class GameObject;

// "PlayerAllRoot" at `at` with the hero and, `withAllies`, the follow points and the dog
// below it; their agents start switched off. The opening tutorial's hero fights alone.
GameObject& BuildStageParty(Vector3 at, bool withAllies = true);

// The weapon and shield models, and a battle body for every outfit.
void FillStageHeroModels(Equipment_Manager& equipment);

}  // namespace vrpg
