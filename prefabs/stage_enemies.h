#pragma once
// The melee enemies of the stages and the opening tutorial. Each template is a spawn anchor
// with the enemy's body (tag "Enemy": agent, clips, health record, melee AI, quest counter,
// name plate, minimap markers) and, beside the body, its distance switch.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"

namespace vrpg {

struct MeleeKind {
    std::string id;  // the kind id quests name as TargetID (the English name without spaces)
    int nameIndex;   // row of EnemyNameList
    float speed;
    float chaseRadius;
};

class GameObject;

// What every stage enemy's template shares: under the spawn anchor `root`, the body tagged
// "Enemy" (agent switched off for the spawner, the clips "Idle", "Run", "Hit", "BackJump" and
// "Die" with their events, health record, quest counter for `questId`, minimap markers,
// damage point, name plate) and beside it the distance switch. The caller adds the brain and
// its attack clips to the returned body.
GameObject& BuildEnemyBody(GameObject& root, const std::string& questId, int nameIndex, float speed);

// Every melee kind the stages place, in name-row order.
const std::vector<MeleeKind>& MeleeKinds();
const MeleeKind* FindMeleeKind(std::string_view id);

// One template per kind (made once).
const Prefab& MeleeEnemyPrefab(const MeleeKind& kind);
// The tutorial's training dummy: a melee enemy that the tutorial stamps with its own id.
const Prefab& TutorialMonsterPrefab();
// A floating damage number that removes itself after 2 s.
const Prefab& DamageNumberPrefab();

}  // namespace vrpg
