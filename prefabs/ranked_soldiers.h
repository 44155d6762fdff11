#pragma once
// Templates of the ranked battle's soldiers, one per side and soldier class (0 Worrior,
// 1 Archer, 2 Bomber, 3 Ogre, 4 Wizard), and their shots. A class is its radii, damage and
// HP factors, name, special clips and the events on its clips: the melee classes hit, the
// archers shoot arrows, the bombers lob small bombs and a big bomb that bursts, the wizards
// lob magic balls and a healing shot.
#include "engine/core/prefab.h"

namespace vrpg {

inline constexpr int kRankedSoldierClasses = 5;

// The soldier of `soldierClass` for the player's side (`friendly`, tag "Friendly") or the
// opponent's (tag "Enemy"); an unknown class gives an empty template.
const Prefab& RankedSoldierPrefab(bool friendly, int soldierClass);

enum class RankedLob { SmallBomb, BigBomb, MagicBall, Healing };
const Prefab& RankedArrowPrefab(bool friendly);
const Prefab& RankedLobPrefab(bool friendly, RankedLob kind);

}  // namespace vrpg
