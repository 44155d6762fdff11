/*
 * Picks the spawn groups whose number matches the running quest and instantiates them at
 * questPoint. Without hero data or a quest point nothing is placed.
 */
#include "stages/quests/quest_manager.h"

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

void QuestManager::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
}

void QuestManager::CreateQuestGroup() {
    // Links the data on demand, so the call also works before this component's own Start has run.
    if (!pdata) Start();
    PlayerBaseData* p = pdata.get();
    if (!p || !questPoint) return;
    // A mismatch is just logged; the loop below stops at the shorter list.
    if (questIndex.size() != questGroups.size())
        Log::Warning("QuestManager: " + std::to_string(questIndex.size()) + " quest numbers for " +
                     std::to_string(questGroups.size()) + " groups");
    Transform& at = questPoint->transform();
    // A quest listed twice gets both groups.
    for (size_t i = 0; i < questIndex.size() && i < questGroups.size(); ++i)
        if (questIndex[i] == p->quest_SelectNumber && questGroups[i])
            Instantiate(questGroups[i], at.position(), at.rotation());
}

}  // namespace vrpg
