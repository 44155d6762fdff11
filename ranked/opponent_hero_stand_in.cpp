/*
 * Keeps the opposing hero present as a unit whose EnemyDieResult holds its level and HP. Start
 * fills that record and its plate from the opponent's stored data, and Update waits for the HP to
 * run out, then settles the death with the shared count and the result keeper.
 */
#include "ranked/opponent_hero_stand_in.h"

#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/enemy_hud.h"
#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/net/outside_text.h"
#include "ranked/hexagon_result_manager.h"

namespace vrpg {

void OpponentHeroStandIn::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "OpponentHeroStandIn");
    hdata = FindOnTag<HexagonBaseData>(kDataManagerTag, "OpponentHeroStandIn");
    eResult = GetComponent<EnemyDieResult>();
    EnemyDieResult* r = eResult.get();
    if (!r || !pdata || !hdata) return;
    // The clamped level, not the stored one, picks the HP row and appears on the plate.
    r->currentLevel =
        damage::ClampLevel(hdata->hexagonUserLevel, DataManager::Tables().playerData.RowCount());
    r->currentHp = r->maxHp = pdata->GetPlayerData(r->currentLevel).MaxHp;
    if (EnemyHUD* plate = r->enemyHud.get()) {
        plate->HUDUpdateView(r->property, r->currentLevel, SafeOutsideName(hdata->hexagonUserName));
        plate->HpGaugeUpdateView(r->maxHp, r->currentHp);
    }
}

void OpponentHeroStandIn::Update() {
    EnemyDieResult* r = eResult.get();
    // The flag lets the count drop only once, however often Update runs.
    if (isCounted || !r || r->currentHp > 0) return;
    isCounted = true;
    r->currentHp = 0;
    r->isDie = true;
    if (HexagonBaseData* h = hdata.get())
        h->hexagonUserTotalCount = h->hexagonUserTotalCount > 0 ? h->hexagonUserTotalCount - 1 : 0;
    // The count is already lowered when ScoreProcess runs.
    if (GameObject* keeper = Find(kSpawnManagerName))
        if (auto* result = keeper->GetComponent<HexagonResultManager>()) result->ScoreProcess();
    gameObject().SetActive(false);
}

}  // namespace vrpg
