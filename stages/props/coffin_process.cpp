/*
 * Turns a coffin or gravestone that has lost its HP into loot or, for the coffin, perhaps an
 * enemy. Each Update asks BreaksNow about the prop's EnemyDieResult; that answers true a single
 * time, so the result method and the record's Die run once. Start must have found the record,
 * because without one the prop does not break.
 */
#include "stages/props/coffin_process.h"

#include <algorithm>

#include "combat/health/enemy_die_result.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "stages/enemy_spawn.h"
#include "stages/item_manager.h"
#include "stages/props/prop_break.h"

namespace vrpg {

void CoffinProcess::Start() {
    eResult = GetComponent<EnemyDieResult>();
    iManager = FindDropTables("CoffinProcess");
    if (GameObject* hud = hudObject.get()) hud->SetActive(false);
}

void CoffinProcess::Update() {
    if (!BreaksNow(eResult.get())) return;
    CoffinResult();
    // BreaksNow is false for a null record, so eResult is set here. The prop's object has already
    // been switched off by BreakOut.
    eResult->Die();
}

void CoffinProcess::CoffinResult() {
    // Looked up at the moment of breaking, so the quest count and the enemy's level use the
    // current player state.
    pdata = FindLivePlayer();
    if (PlayerBaseData* p = pdata.get()) ++p->quest_ProcessCount;
    BreakOut(*this, dieFx);
    // Range gives 0 or 1: 1 leaves loot and ends here, 0 goes on to the enemy.
    if (Random::Range(0, 2) == 1) {
        if (Item_Manager* drops = iManager.get()) drops->GravestoneItemProcess(transform());
        return;
    }
    if (!spawnEnemy) return;
    GameObject* enemy = SpawnWithAgent(spawnEnemy, transform().position(), Quaternion::identity());
    const int level = pdata ? pdata->currentLevel : 1;
    // Awake at once, with the template's own HP factor.
    SetUpEnemy(*enemy, {std::max(1, Random::Range(level - 2, level + 3)), std::nullopt, nullptr, true});
}

void GravestoneProccess::Start() {
    eResult = GetComponent<EnemyDieResult>();
    iManager = FindDropTables("GravestoneProccess");
    const size_t look = static_cast<size_t>(Random::Range(0, 2));
    // With fewer than two looks in the list, a draw beyond its end switches nothing on.
    if (look < stoneMesh.size())
        if (GameObject* mesh = stoneMesh[look].get()) mesh->SetActive(true);
}

void GravestoneProccess::Update() {
    if (!BreaksNow(eResult.get())) return;
    GravestoneResult();
    eResult->Die();
}

void GravestoneProccess::GravestoneResult() {
    BreakOut(*this, dieFx);
    if (Item_Manager* drops = iManager.get()) drops->GravestoneItemProcess(transform());
}

}  // namespace vrpg
