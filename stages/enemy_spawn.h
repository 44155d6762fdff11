#pragma once
// How every stage spawner places an enemy: a copy of the template with its navigation agent
// on, then (after the spawner has drawn its level) the level, HP factor and quest id written
// into its records, and the body switched on or left asleep for its distance switch.
#include <optional>
#include <string>

#include "engine/core/prefab.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;

class Transform;

// A copy at the pose (under `parent` when given) with the first navigation agent found in it
// switched on.
GameObject* SpawnWithAgent(const Prefab& prefab, Vector3 position, Quaternion rotation,
                           Transform* parent = nullptr);

struct EnemySetUp {
    int level = 1;
    std::optional<float> hpValue;          // unset: the template's own factor stays
    const std::string* questId = nullptr;  // set: stamped on its quest counter
    bool bodyOn = false;                   // the object carrying the health record
    bool npcQuest = false;                 // set: it belongs to the NPC ally's field quest
};
void SetUpEnemy(GameObject& enemy, const EnemySetUp& setUp);

}  // namespace vrpg
