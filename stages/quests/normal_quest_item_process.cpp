/*
 * Polls the hero's distance every frame and pays out the pick-up the first time it falls below
 * kPickReach. Start makes the links; a missing counter or Item_Manager skips its own step.
 */
#include "stages/quests/normal_quest_item_process.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "stages/item_manager.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {
namespace {
constexpr float kPickReach = 1.0f;
}

void NormalQuestItemProcess::Start() {
    bPlayer = FindWithTag(kPlayerTag);
    if (GameObject* ui = FindWithTag(kUIManagerTag)) iManager = ui->GetComponent<Item_Manager>();
    qProcess = GetComponent<QuestCheckProcess>();
}

void NormalQuestItemProcess::Update() {
    if (isCheck || !bPlayer) return;
    distance = Vector3::Distance(transform().position(), bPlayer->transform().position());
    if (distance >= kPickReach) return;
    // Set before the payout, so a later Update cannot count the item again.
    isCheck = true;
    if (dieFx) Instantiate(dieFx, transform().position(), Quaternion::identity());
    if (qProcess) qProcess->QuestCheck();
    if (iManager) iManager->PortOpenItemProcess(transform());
    Destroy(&transform().root().gameObject());
}

}  // namespace vrpg
