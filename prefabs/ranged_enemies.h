#pragma once
// The ranged enemies of the stages: archers that loose straight shots and casters that lob
// theirs, each under its spawn anchor like every stage enemy, with the shot templates.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"

namespace vrpg {

struct RangedKind {
    std::string id;  // the kind id quests name as TargetID
    int nameIndex;   // row of EnemyNameList
    float speed;
    bool lobs;  // a lobbed shot rather than a straight one
};

// Every ranged kind the stages place, in name-row order.
const std::vector<RangedKind>& RangedKinds();
const RangedKind* FindRangedKind(std::string_view id);

// One template per kind (made once).
const Prefab& RangedEnemyPrefab(const RangedKind& kind);
// The shots: an arrow flying straight for 2 s, and a lobbed bolt with its arc markers.
const Prefab& StraightShotPrefab();
const Prefab& LobbedShotPrefab();

}  // namespace vrpg
