/*
 * Watches the hero's distance and, once it drops below kPickDistance, reports the item to the NPC,
 * drops loot and removes the template. Without a hero found in Start, Update does nothing.
 */
#include "stages/quests/npc_quest_item_process.h"

#include "combat/npc/battle_npc.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "stages/item_manager.h"

namespace vrpg {
namespace {
constexpr float kPickDistance = 1.0f;
}  // namespace

void NpcQuestItemProcess::Start() {
    bPlayer = FindWithTag(kPlayerTag);
    if (GameObject* ui = FindWithTag(kUIManagerTag)) iManager = ui->GetComponent<Item_Manager>();
    if (GameObject* npc = FindWithTag(kNpcTag)) bNpc = npc->GetComponent<BattleNPC>();
}

void NpcQuestItemProcess::Update() {
    if (!bPlayer || isCheck) return;
    distance = Vector3::Distance(transform().position(), bPlayer->transform().position());
    if (distance >= kPickDistance) return;
    isCheck = true;
    if (dieFx) Instantiate(dieFx, transform().position(), Quaternion::identity());
    if (bNpc) bNpc->NPCQuesResult(itemNameIndex);
    if (iManager) iManager->GravestoneItemProcess(transform());
    // Destroys the direct parent, not transform().root(): the templates hang under the NPC's quest
    // root, which would go too.
    if (Transform* parent = transform().parent()) Destroy(&parent->gameObject());
}

}  // namespace vrpg
