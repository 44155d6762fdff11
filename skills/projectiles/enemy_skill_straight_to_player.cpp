/*
 * Moves a boss's wave forward and tests for victims on every frame until its timed destruction.
 * Start must link the data first, as DamageToPlayer does nothing without it.
 */
#include "skills/projectiles/enemy_skill_straight_to_player.h"

#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/projectiles/enemy_skill_hit.h"

namespace vrpg {

void EnemySkillStraightToPlayer::Start() {
    LinkSkill(pdata, interFaceManager, addDamage);
    Destroy(&gameObject(), deleteTime);
}

void EnemySkillStraightToPlayer::Update() {
    // Moves before testing, so hits are judged from the new position. A speed of 10 covers 0.2
    // units in a 0.02 s frame.
    transform().Translate(Vector3::forward() * (speed * Time::deltaTime()));
    DamageToPlayer();
}

void EnemySkillStraightToPlayer::DamageToPlayer() {
    if (!pdata) return;
    EnemySkillDamageToParty(
        {transform().position(), attackRange, addDamage, damageValue, enemyLevel, stunType},
        {isStop, isStop02, &isStop03}, *pdata, interFaceManager.get(), gameObject(), damage, distance);
}

}  // namespace vrpg
