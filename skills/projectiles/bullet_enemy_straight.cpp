/*
 * Supplies the enemy side of a straight shot: Start links the player data and the HUD and picks
 * the reach that FindVictim uses, and HitDamage hands a hit to the rule shared with the lobbed
 * shot.
 */
#include "skills/projectiles/bullet_enemy_straight.h"

#include "combat/health/battle_ally_state.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg {

void Bullet_EnemyStraight::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) interManager = ui->GetComponent<UI_InterFaceManager>();
    StraightShot::Start();
    // Read once here, so isTrap has to be set before Start runs.
    attackRange = isTrap ? 2.0f : 0.6f;
}

void Bullet_EnemyStraight::HitDamage(GameObject& target) {
    auto* state = target.GetComponent<BattleAllyState>();
    if (!state || !pdata) return;
    damage = EnemyShotHitDamage(shot, *state, *pdata, interManager.get(), gameObject());
}

}  // namespace vrpg
