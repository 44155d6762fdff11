#pragma once
// The hero's models for the equipment mounter: a body per outfit (with its weapon and
// shield points and an animator with "isIdle", "isRun" and the ending's "isWalk"), a model per weapon of each
// kind and per shield, and the two starting models.
#include <vector>

#include "engine/core/prefab.h"

namespace vrpg {

class Equipment_Manager;

// The model lists a mounter carries, filled in place.
struct HeroModelLists {
    std::vector<Prefab>& bodies;
    std::vector<Prefab>& baseWeapon;  // [0] the starting weapon, [1] the starting shield
    std::vector<Prefab>& swords;
    std::vector<Prefab>& axes;
    std::vector<Prefab>& maces;
    std::vector<Prefab>& shields;
};
void FillHeroModelLists(const HeroModelLists& lists);

inline constexpr int kOutfitCount = 11;
inline constexpr int kWeaponGrades = 11;
inline constexpr int kShieldGrades = 14;

void FillHeroModels(Equipment_Manager& mounter);

}  // namespace vrpg
