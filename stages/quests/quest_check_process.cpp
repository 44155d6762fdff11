/*
 * Counts a finished thing for whichever tallies it belongs to and picks its minimap marker.
 * QuestCheck reports to the NPC ally first, then raises the hero's quest count, refreshes the HUD
 * and last informs the defence or tutorial manager. The NPC step does not end the call, so one
 * thing can also count for the running quest.
 */
#include "stages/quests/quest_check_process.h"

#include "combat/health/enemy_die_result.h"
#include "combat/npc/battle_npc.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_interface_manager.h"
#include "stages/castle/defence_battle_manager.h"
#include "stages/story/opening_manager.h"

namespace vrpg {
namespace {

PlayerBaseData* LivePlayer() {
    GameObject* state = FindWithTag(kDataManagerTag);
    return state ? state->GetComponent<PlayerBaseData>() : nullptr;
}

void SetMarker(const std::vector<Ref<GameObject>>& markers, size_t index, bool on) {
    if (index < markers.size() && markers[index]) markers[index]->SetActive(on);
}

}  // namespace

void QuestCheckProcess::Start() {
    pdata = LivePlayer();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) uManager = ui->GetComponent<UI_InterFaceManager>();
    ShowMarker();
}

void QuestCheckProcess::OnDisable() {
    pdata = LivePlayer();
    ShowMarker();
}

// An NPC-quest thing shows marker 2 whatever the running quest is. Otherwise markers 0 and 1 are
// switched as opposites, and a missing pdata gives the ordinary one.
void QuestCheckProcess::ShowMarker() {
    if (isNpcQuest) {
        SetMarker(minimapImages, 0, false);
        SetMarker(minimapImages, 1, false);
        SetMarker(minimapImages, 2, true);
        return;
    }
    bool target = pdata && pdata->GetQuestData(pdata->quest_SelectNumber).TargetID == questId;
    SetMarker(minimapImages, 1, target);
    SetMarker(minimapImages, 0, !target);
}

void QuestCheckProcess::QuestCheck() {
    if (isNpcQuest)
        if (GameObject* npcObject = FindWithTag(kNpcTag))
            if (auto* npc = npcObject->GetComponent<BattleNPC>(); npc && npc->isQuest) {
                const auto* record = GetComponent<EnemyDieResult>();
                npc->NPCQuesResult(record ? record->nameIndex : 0);
            }
    if (!pdata) pdata = LivePlayer();
    if (PlayerBaseData* p = pdata.get()) {
        const auto& quest = p->GetQuestData(p->quest_SelectNumber);
        // The count stops at the target: with a TargetAmount of 5, a fifth kill takes 4 to 5 and a
        // sixth leaves it at 5.
        if (quest.TargetID == questId && p->quest_ProcessCount < quest.TargetAmount) ++p->quest_ProcessCount;
    }
    if (uManager) uManager->UIUpdateView();
    if (questId == DefenceBattleManager::kQuestId) {
        GameObject* stage = Find("StageManager");
        if (auto* defence = stage ? stage->GetComponent<DefenceBattleManager>() : nullptr)
            defence->CastleLimitNumberCalcu();
    }
    if (questId == "Tutorial") {
        GameObject* stage = Find("StageManager");
        if (OpeningManager* opening = stage ? stage->GetComponent<OpeningManager>() : nullptr)
            ++opening->monsterDieCount;
    }
}

}  // namespace vrpg
