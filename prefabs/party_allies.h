#pragma once
// Templates of the hero's allies in a stage: a golem of each kind (and its alter copy), a
// magicmon of each kind with its normal shot, the dog, and the follow points and bases that
// keep the allies' homes beside the hero. Clip lengths and event times are the templates'
// own.
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;

// The golem of kind 1..5 (tag "Golem"); with `alter` its copy that fights for 90 s. Its
// skills by skill state are those of `GolemSkillEvents` (prefabs/ally_skills.h).
Prefab GolemPrefab(int kind, bool alter = false);

// The magicmon of kind 1..8 (tag "Magicmon"), its model below it carrying the clips and the
// plate; kind k casts the skill event of the k-th kind.
Prefab MagicmonPrefab(int kind);

// The magicmon's normal shot.
Prefab MagicmonShotPrefab();

// The dog "Dog_Root" under `party`, with its agent switched off until the stage places it.
GameObject& BuildStageDog(GameObject& party);

// The allies' follow points under `party` ("Golem_Point", "MagicMon_Point", "Dog_Point",
// "Alter_Point", "NPC_Point"), each walking after its base under the hero, and the hero's aim points for
// the magicmon's skills. The points' agents start switched off.
void BuildFollowPoints(GameObject& party, GameObject& hero);

// A pet's animator: its clips picked by the integer "state"; the first is the default.
AnimatorControllerRef PetController(const std::string& name,
                                    const std::vector<std::pair<int, ClipRef>>& clips);

// A hidden item the dog digs up (tag "HideItem").
Prefab HiddenItemPrefab();

}  // namespace vrpg
