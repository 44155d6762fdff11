#pragma once
// The melee enemies of the stages and the opening tutorial: the fighters' melee template with
// its kind (name, speed, chase radius, quest id), the minimap markers and, beside the body,
// its distance switch.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;
class QuestCheckProcess;

struct MeleeKind {
    std::string id;  // the kind id quests name as TargetID (the English name without spaces)
    int nameIndex;   // row of EnemyNameList
    float speed;
    float chaseRadius;
};

// Every melee kind the stages place, in name-row order.
const std::vector<MeleeKind>& MeleeKinds();
const MeleeKind* FindMeleeKind(std::string_view id);

// One template per kind (made once).
const Prefab& MeleeEnemyPrefab(const MeleeKind& kind);
// What makes a fighter under `root` a stage kind: its speed, name row and quest counter for
// `id` (with the minimap markers), its agent left off for the spawner, and beside the body its
// distance switch.
void StampStageKind(GameObject& root, GameObject& body, const std::string& id, int nameIndex, float speed);
// A stage enemy's body without a brain (the ranged enemies and bosses add theirs): the
// fighters' enemy body stamped as kind `id`.
GameObject& BuildStageEnemyBody(GameObject& root, const std::string& id, int nameIndex, float speed);

// The three minimap markers of a countable thing (ordinary, quest target, field quest), all
// off until its quest counter picks one.
void AddMinimapMarkers(QuestCheckProcess& quest);

// The tutorial's training dummy, which the tutorial stamps with its own quest id.
const Prefab& TutorialMonsterPrefab();

}  // namespace vrpg
