#pragma once
// The field-quest NPC that some quest spawn groups bring, the enemies, items and animals its
// quests place, and its offer window on the battle HUD. Each stage has one NPC kind: a hunter
// who shoots (three hunting rows), a gatherer who heals the hero (two collection rows) or a
// herder who lobs (two capture rows), in turn by stage.
#include <array>

#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;

enum class FieldQuestKind { Hunting, Collection, Capture };

struct FieldQuestNpc {
    FieldQuestKind kind = FieldQuestKind::Hunting;
    std::array<int, 3> rows{};  // field-quest rows by quest type (the third only for hunting)
};

// The NPC of a stage number.
FieldQuestNpc FieldQuestNpcOfStage(int stageNumber);

// The NPC template (its root; the NPC tagged "NPC" one level below it).
Prefab FieldQuestNpcPrefab(const FieldQuestNpc& npc);

// What a field-quest row places: the hunting row's enemy, the collection row's item, the
// capture row's animal. Null for a row the game has no template for (logged).
Prefab FieldQuestTargetPrefab(FieldQuestKind kind, int row);

// The offer window and its keeper on the battle HUD object `ui`.
void BuildNpcDialog(GameObject& ui);

}  // namespace vrpg
