/*
 * Shared steps for props that can be destroyed: finding partners by tag, noticing the death and
 * removing the prop. A prop normally calls FindDropTables in Start, polls BreaksNow in Update and
 * calls BreakOut when its result is due.
 */
#include "stages/props/prop_break.h"

#include <string>

#include "combat/health/enemy_die_result.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "stages/item_manager.h"

namespace vrpg {

Item_Manager* FindDropTables(const char* who) {
    GameObject* ui = FindWithTag("UIManager");
    Item_Manager* tables = ui ? ui->GetComponent<Item_Manager>() : nullptr;
    if (!tables) Log::Error(std::string(who) + ": no drop tables on \"UIManager\"; it drops nothing");
    return tables;
}

PlayerBaseData* FindLivePlayer() {
    GameObject* state = FindWithTag("DataManager");
    return state ? state->GetComponent<PlayerBaseData>() : nullptr;
}

bool BreaksNow(EnemyDieResult* record) {
    // The isDie test makes the answer true only once per record. HP may have dropped below zero,
    // so -12 is brought back to 0.
    if (!record || record->currentHp > 0 || record->isDie) return false;
    record->isDie = true;
    record->currentHp = 0;
    return true;
}

void BreakOut(Component& prop, const Prefab& dieFx) {
    prop.gameObject().SetActive(false);
    // The object is already off, but its transform can still be read for the effect.
    if (dieFx) Instantiate(dieFx, prop.transform().position(), Quaternion::identity());
}

}  // namespace vrpg
