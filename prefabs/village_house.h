#pragma once
// A villager's house: the house object with its stay timer (the villager is built as its
// child) and a door whose trigger swings it open for villagers.
#include <string>

#include "engine/math/vector.h"

namespace vrpg {

class GameObject;

// The house at `at`, its door at `doorAt` (a villager's route point 0 lies inside the door).
GameObject& BuildHouse(const std::string& name, Vector3 at, Vector3 doorAt, float stayTime);

}  // namespace vrpg
