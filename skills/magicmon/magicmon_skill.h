#pragma once
// What the magicmon's skill objects share: the magicmon skill roll (the hero's base attack
// plus a random share of it between the chosen magicmon's level factors, one draw per hit)
// and the live state every object fetches when it starts.
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class PlayerBaseData;

namespace magicmon_skill {

// BA + int(r x BA), r a random real in [MinAttack, MaxAttack] of the chosen magicmon's level
// row; 0 without the live state or a chosen magicmon.
int Roll(const PlayerBaseData* pdata);
// The roll scaled by a real share, truncated.
int Share(const PlayerBaseData* pdata, float share);
void Link(Ref<PlayerBaseData>& pdata);
// A random point on `center`'s level at most `radius` from it, from the game's stream.
Vector3 RandomSpherInPoint(float radius, Vector3 center);

}  // namespace magicmon_skill
}  // namespace vrpg
