#pragma once
// Quest spawn groups (root tagged "QuestRoot") for the two kinds of quest the stages place:
// a hunt of one melee kind and a recovery of supply crates.
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/math/vector.h"

namespace vrpg {

struct MeleeKind;

// `count` enemies of `kind` in a ring around the group, awake at once, half as tough as a
// roaming monster and counting for `questId`.
Prefab HuntQuestGroup(const MeleeKind& kind, const std::string& questId, int count);
// The same for any enemy template (the ranged kinds).
Prefab HuntQuestGroup(const Prefab& enemy, const std::string& questId, int count);
// `count` supply crates in a wider ring, each counting for `questId` when the hero walks
// into it, watched by three enemies of `guard` that count for nothing but themselves.
Prefab SupplyQuestGroup(const std::string& questId, int count, const MeleeKind& guard);
// `group` bringing the field-quest NPC `npc` beside it, with the ten points where the NPC's
// quest places its things off to the group's west.
Prefab WithFieldQuestNpc(const Prefab& group, const Prefab& npc);
// The farthest points, from a group's centre, where a group places its things (the field
// quest's ring off to the west reaching furthest), for a scene's walkable ground to take in.
std::vector<Vector3> QuestGroupReach();
// One crate: the hero takes it by walking within 1 unit.
Prefab SupplyCratePrefab(const std::string& questId);

}  // namespace vrpg
