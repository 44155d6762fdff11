#pragma once
// The bosses of the stages: middle bosses, bosses and the final boss, each under its spawn
// anchor like every stage enemy, with their warning areas and skill objects.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"

namespace vrpg {

struct BossKind {
    std::string id;  // the kind id quests name as TargetID
    int nameIndex;   // row of EnemyNameList
    float speed;
    bool isMiddleBoss;       // else a boss
    bool isMultiAttackArea;  // its area skill lands on its three skill points
    int stunType, stunSpecialType02, stunSpecialType03, stunSpecialType04;
};

// Every boss kind the stages place, in name-row order; the final boss is not among them.
const std::vector<BossKind>& BossKinds();
const BossKind* FindBossKind(std::string_view id);

// One template per kind (made once).
const Prefab& BossEnemyPrefab(const BossKind& kind);
// The final boss: skill waves, lobs near the hero, reinforcements, and a death that ends the
// fight. Its finale object comes with the final stage.
const Prefab& FinalBossPrefab();

// Skill objects and warning areas the boss templates use.
const Prefab& BossDamageAreaPrefab();
const Prefab& BossLobPrefab();
const Prefab& BossWavePrefab();
const Prefab& WarningCirclePrefab();
const Prefab& WarningLinePrefab();

}  // namespace vrpg
