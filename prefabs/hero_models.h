#pragma once
// The hero's models for the equipment mounter: a body per outfit (with its weapon and
// shield points and an animator with "isIdle", "isRun" and the ending's "isWalk"), a model per weapon of each
// kind and per shield, and the two starting models.
namespace vrpg {

class Equipment_Manager;

inline constexpr int kOutfitCount = 11;
inline constexpr int kWeaponGrades = 11;
inline constexpr int kShieldGrades = 14;

void FillHeroModels(Equipment_Manager& mounter);

}  // namespace vrpg
