/*
 * Holds the victim search and the damage rule of the plain enemy shots. A hit is rolled from the
 * enemy level's damage, tripled if strong, then either cut by the shield or passed on whole with
 * its possible stun.
 */
#include "skills/projectiles/enemy_shot_hit.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg {

// Tag order outranks distance: a player at 0.9 is chosen over a golem at 0.2 when the radius is
// 1.0. Returns null when nobody is in reach.
GameObject* FirstPartyFighterWithin(Vector3 from, float radius) {
    for (const char* tag : {"Player", "Golem", "Castle"})
        for (GameObject* fighter : FindGameObjectsWithTag(tag))
            if (Vector3::Distance(from, fighter->transform().position()) < radius) return fighter;
    return nullptr;
}

int EnemyShotHitDamage(const EnemyShotData& shotData, BattleAllyState& target, const PlayerBaseData& pdata,
                       UI_InterFaceManager* hud, GameObject& shot) {
    // Leaves before anything on the target is touched.
    if (shotData.attackKind != 0 && shotData.attackKind != 1) return 0;
    const bool strong = shotData.attackKind == 1;
    const int nomal = pdata.GetEnemyData(shotData.enemyLevel).NomalDamage;
    int damage = damage::NormalHitRoll(Engine::Current()->random(), nomal);
    if (strong) damage *= 3;
    // A guard spares the target the knock-down and the stun, even from a strong hit. With a roll
    // of 10 and a shield defence of 0.5, a strong hit becomes 30 and 15 is passed on.
    if (target.isShield) {
        damage -= damage::Scaled(pdata.currentShieldDefence, damage);
        target.isShieldHit = true;
        target.shieldHitState = strong ? 1 : 0;
        target.PlayerDamage(damage, false);
    } else if (!strong) {
        target.PlayerDamage(damage, false);
        if (!shotData.isNoneStun && target.isPlayer && hud)
            hud->NormalStunAttack(shotData.stunType, shotData.enemyLevel);
    } else {
        target.PlayerDamage(damage, true);
        target.isDown = true;
        if (!shotData.isNoneStun && target.isPlayer && hud)
            hud->StrongStunAttack(shotData.stunType, shotData.enemyLevel);
    }
    target.hitShieldTarget = &shot;
    return damage;
}

}  // namespace vrpg
