/*
 * Supplies the damage roll, the scatter point and the scene links that the golem skill objects
 * share, and clears the flag that stops the golem gauge from gaining.
 */
#include "skills/golem/golem_skill.h"

#include "combat/party/battle_golem.h"
#include "core/scene/geometry.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_golem_attack_manager.h"

namespace vrpg::golem_skill {

int Roll(const PlayerBaseData* pdata) {
    if (!pdata) return 0;
    const int kind = pdata->golem_SelectNumber;
    // Kinds count from 1 and the level array from 0, so kind 3 reads golem_Level[2]; 0 or a kind
    // past the array rolls 0.
    if (kind < 1 || kind > static_cast<int>(pdata->golem_Level.size())) return 0;
    return BattleGolem::Roll(*pdata, pdata->golem_Level[static_cast<size_t>(kind - 1)]);
}

Vector3 RandomSpherInPoint(float radius, Vector3 center) {
    return vrpg::RandomSpherInPoint(Engine::Current()->random(), radius, center);
}

void Link(Ref<PlayerBaseData>& pdata, Ref<UI_GolemAttackManager>& gmanager) {
    // A tag that finds no object leaves its reference as it was.
    if (GameObject* state = FindWithTag("DataManager")) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag("UIManager")) gmanager = ui->GetComponent<UI_GolemAttackManager>();
}

void ReleaseLock(const Ref<UI_GolemAttackManager>& gmanager) {
    if (gmanager) gmanager->isSkillPointUp = false;
}

}  // namespace vrpg::golem_skill
