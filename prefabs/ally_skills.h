#pragma once
// Templates of the allies' skill objects: each golem kind's skill template list and the
// events of its skill clips, and each magicmon kind's three skill templates by skill level.
// Speeds, radii and multipliers are the templates' own.
#include <array>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/prefab.h"

namespace vrpg {

class BattleGolem;
class GameObject;

// The golem skill template list of `kind` on its brain (and its marker children on `golem`):
// [0] rocket, [1] alter or bomb, [2] mode effects, then the kind's own objects.
void AddGolemSkillTemplates(BattleGolem& brain, GameObject& golem, int kind);
// The events of the skill clip of skill state 1..5 for golem `kind`.
std::vector<AnimationEvent> GolemSkillEvents(int kind, int state);

// One template of each golem skill object: healing ball, poison area, fire ball, ice blast,
// knife ring, rolling bomb, rocket.
std::vector<Prefab> GolemSkillObjectPrefabs();

// Magicmon `kind`'s skill templates for levels 1, 2 and 3.
std::array<Prefab, 3> MagicmonSkillPrefabs(int kind);
// The rival magicmon's skill template of rival kind 1..7 (fire, stone, ice, mecha,
// lightning, wind, dark), hitting the party; empty for another kind.
Prefab RivalMagicmonSkillPrefab(int kind);
// The dark magicmon's clone with its shot.
Prefab MagicmonClonePrefab();

}  // namespace vrpg
