#pragma once
// What the golem's skill objects share: the golem skill roll (the chosen golem's level row
// against the hero's base attack, one draw per hit), the scatter point some of them move to,
// and the release of the golem gauge's lock.
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class PlayerBaseData;
class UI_GolemAttackManager;

namespace golem_skill {

// A random integer in int(MinAttack x BA) .. int(MaxAttack x BA) - 1 for the chosen golem's
// level; 0 without a chosen golem.
int Roll(const PlayerBaseData* pdata);
// A random point on `center`'s level at most `radius` from it, from the game's stream.
Vector3 RandomSpherInPoint(float radius, Vector3 center);
// The live state and the golem gauge, as every skill object fetches them when created.
void Link(Ref<PlayerBaseData>& pdata, Ref<UI_GolemAttackManager>& gmanager);
void ReleaseLock(const Ref<UI_GolemAttackManager>& gmanager);

}  // namespace golem_skill
}  // namespace vrpg
