/*
 * Opens a box or crate on its first hit and hands out what it holds. Update only marks the record
 * dead and starts the "Open" clip; the clip's events then call the FremeEvent methods, which break
 * the prop and drop the loot. Without an Animation the box would therefore die without giving a
 * result.
 */
#include "stages/props/prap_process.h"

#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player_sound.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "stages/item_manager.h"
#include "stages/props/prop_break.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {

void PrapProcess::Start() {
    iManager = FindDropTables("PrapProcess");
    if (GameObject* ui = FindWithTag("UIManager")) bSound = ui->GetComponent<BattlePlayerSound>();
    ani = GetComponent<Animation>();
    eResult = GetComponent<EnemyDieResult>();
    if (isQuest) qCheck = GetComponent<QuestCheckProcess>();
}

void PrapProcess::Update() {
    EnemyDieResult* e = eResult.get();
    // isDie makes the opening happen once, even if isHit stays set for further frames.
    if (!e || !e->isHit || e->isDie) return;
    e->currentHp = 0;
    e->isDie = true;
    e->Die();
    if (Animation* a = ani.get()) a->Play("Open");
}

// Shared by the three box events, which differ only in their numbers: the big box passes 2
// weapons, 3 items and 5 gold.
void PrapProcess::OpenWith(int weapons, int items, int gold) {
    BreakOut(*this, dieFx);
    if (Item_Manager* drops = iManager.get()) drops->BoxOpenItemProcess(transform(), weapons, items, gold);
}

void PrapProcess::FremeEvent_PortOpenResult() {
    BreakOut(*this, dieFx);
    // qCheck is looked up only for props with isQuest set, so both are tested.
    if (isQuest && qCheck) qCheck->QuestCheck();
    if (Item_Manager* drops = iManager.get()) drops->PortOpenItemProcess(transform());
}

// Calls no drop table; the statue takes the place of the box, without its rotation.
void PrapProcess::FremeEvent_FinalBoxOpenResult() {
    BreakOut(*this, dieFx);
    if (stoneStatuePrefab) Instantiate(stoneStatuePrefab, transform().position(), Quaternion::identity());
}

void PrapProcess::FremeEvent_SFXBoxOpen(int soundIndex) {
    if (BattlePlayerSound* s = bSound.get()) s->SFXSound(soundIndex);
}

}  // namespace vrpg
