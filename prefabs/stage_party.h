#pragma once
// The hero's party in a stage: the root the stage set-up moves to the quest's spawn point,
// with the hero (tag "Player": agent, health record, BattlePlayer with its attack slots and
// effects, the body with its clips and attack events, speech and damage points), and the
// body, weapon and shield models the equipment mounting hangs on it.
#include "engine/core/prefab.h"
#include "engine/math/vector.h"

namespace vrpg {

class Equipment_Manager;
class GameObject;

// "PlayerAllRoot" at `at` with the hero below it; the hero's agent starts switched off.
GameObject& BuildStageParty(Vector3 at);

// The hero's body: clips with the attack events, and the weapon and shield points.
const Prefab& HeroBodyPrefab();

}  // namespace vrpg
