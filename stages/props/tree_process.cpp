/*
 * Turns the hits recorded on a prop's EnemyDieResult into clips, and the clips' events into break
 * effects, loot and quest progress. Update polls the record and starts "Hit" or "Die"; the events
 * then come back through the method table to clear the hit or run one of the result methods. A
 * prop lacking its drop tables or counter still breaks, and just skips that step.
 */
#include "stages/props/tree_process.h"

#include "combat/health/enemy_die_result.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_state.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "stages/item_manager.h"
#include "stages/props/prop_break.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {

void TreeProcess::Start() {
    iManager = FindDropTables("TreeProcess");
    ani = GetComponent<Animation>();
    eResult = GetComponent<EnemyDieResult>();
    qCheck = GetComponent<QuestCheckProcess>();
    if (!qCheck)
        Log::Error("TreeProcess on " + gameObject().name() + " has no quest counter; it counts nothing");
    if (Animation* a = ani.get())
        if (AnimationState* die = a->State("Die")) die->layer = 2;  // above "Hit"
}

void TreeProcess::Update() {
    EnemyDieResult* e = eResult.get();
    if (!e) return;
    // isHit stays set until the clip's event calls FrameEvent_HitOff, so "Hit" is asked for again
    // every frame until then.
    if (e->isHit)
        if (Animation* a = ani.get()) a->Play("Hit");
    if (BreaksNow(e)) {
        e->Die();
        if (Animation* a = ani.get()) a->Play("Die");
    }
}

void TreeProcess::FrameEvent_HitOff() {
    if (EnemyDieResult* e = eResult.get()) e->isHit = false;
}

void TreeProcess::Count() {
    if (QuestCheckProcess* q = qCheck.get()) q->QuestCheck();
}

void TreeProcess::FremeEvent_DieResult() {
    BreakOut(*this, dieFx);
    if (Item_Manager* drops = iManager.get()) drops->TreeItemProcess(transform());
    Count();
}

void TreeProcess::FremeEvent_StoneDieResult() {
    BreakOut(*this, dieFx);
    if (Item_Manager* drops = iManager.get()) drops->StoneItemProcess(transform());
    Count();
}

void TreeProcess::FremeEvent_OasisDoorDieResult() {
    FremeEvent_StoneDieResult();
    if (GameObject* root = rootObject.get()) Destroy(root, kGatewayDelay);
}

}  // namespace vrpg
