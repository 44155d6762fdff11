/*
 * Rolls one NPC shot from the hero's base attack and lets the armour bonus turn it into damage.
 */
#include "skills/projectiles/npc_shot_damage.h"

#include "combat/health/armor_bonus.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

int NpcShotRoll(const PlayerBaseData& pdata) {
    const int baseAttack = ally_hit::HeroBaseAttack(&pdata);
    // Base attack 100 draws from 3 to 10.
    const float r = Engine::Current()->random().Range(3.0f, static_cast<float>(baseAttack) * 0.1f);
    return armor_bonus::NpcShotDamage(pdata.smithy_SelectArmor, baseAttack, r);
}

}  // namespace vrpg
