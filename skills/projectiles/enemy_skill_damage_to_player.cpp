/*
 * Runs a boss's standing damage area: LinkSkill comes first because it sets the data and random
 * factor the damage needs, then the area strikes either once in Start or on every Update.
 */
#include "skills/projectiles/enemy_skill_damage_to_player.h"

#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/projectiles/enemy_skill_hit.h"

namespace vrpg {

void EnemySkillDamageToPlayer::Start() {
    LinkSkill(pdata, interFaceManager, addDamage);
    if (!isUseMoveType) DamageToPlayer();
    Destroy(&gameObject(), deleteTime);
}

void EnemySkillDamageToPlayer::Update() {
    if (isUseMoveType) DamageToPlayer();
}

void EnemySkillDamageToPlayer::DamageToPlayer() {
    if (!pdata) return;
    // The three flags live in the component, so repeated calls do not hurt the same kind of
    // fighter twice.
    EnemySkillDamageToParty(
        {transform().position(), attackRange, addDamage, damageValue, enemyLevel, stunType},
        {isStop, isStop02, &isStop03}, *pdata, interFaceManager.get(), gameObject(), damage, distance);
}

}  // namespace vrpg
