/*
 * Works out magicmon damage and applies it to the party for the rival. Skill objects call Link and
 * LinkRival once at their start, then pass the results to Roll for each hit; a null rival selects
 * the hero's side.
 */
#include "skills/magicmon/magicmon_skill.h"

#include <cstring>

#include "combat/health/damage_rules.h"
#include "core/scene/geometry.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "skills/projectiles/ally_hit.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_player.h"
#include "stages/rival/rival_hits.h"

namespace vrpg::magicmon_skill {

int Roll(const PlayerBaseData* pdata, const PVPPlayer* rival) {
    if (!pdata) return 0;
    int kind = pdata->magicmon_SelectNumber;
    int baseAttack = ally_hit::HeroBaseAttack(pdata);
    if (rival) {
        // A rival without equipment counts as using magicmon 1, and one without a result record as
        // level 1.
        kind = rival->pEquip ? rival->pEquip->pvpMagicmonSelect : 1;
        const int level = rival->eResult ? rival->eResult->currentLevel : 1;
        baseAttack = pdata->GetPlayerData(level).BaseAttack;
    }
    // Guards the index below. Kinds and levels both count from 1: kind 2 at level 3 reads
    // magicmon_Level[1] and then row 2.
    if (kind < 1 || kind > static_cast<int>(pdata->magicmon_Level.size())) return 0;
    const auto& row =
        DataManager::Tables().magicmonData.Row(pdata->magicmon_Level[static_cast<size_t>(kind - 1)] - 1);
    const float r = Engine::Current()->random().Range(row.MinAttack, row.MaxAttack);
    // With a base attack of 100 and a drawn factor of 1.25 this gives 100 + 125 = 225.
    return baseAttack + damage::Scaled(r, baseAttack);
}

int Share(const PlayerBaseData* pdata, float share) { return damage::Scaled(share, Roll(pdata)); }

// Leaves pdata as it was when the tagged object is missing; a pdata that is still null makes Roll
// return 0.
void Link(Ref<PlayerBaseData>& pdata) {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
}

PVPPlayer* LinkRival(bool isPvp) { return isPvp ? FindRival() : nullptr; }

Vector3 RandomSpherInPoint(float radius, Vector3 center) {
    return vrpg::RandomSpherInPoint(Engine::Current()->random(), radius, center);
}

// Returns the first match, not the nearest: with a radius of 1.2, a hero at 1.1 wins over a golem
// at 0.3. The distance of the last fighter measured stays in the out parameter, even when nobody
// is in reach.
GameObject* FirstPartyWithin(Vector3 from, float radius, float& distance) {
    for (const char* tag : kPartyTags)
        for (GameObject* fighter : FindGameObjectsWithTag(tag)) {
            distance = Vector3::Distance(from, fighter->transform().position());
            if (distance < radius) return fighter;
        }
    return nullptr;
}

void HitParty(BattleAllyState& target, const char* tag, int damage, GameObject& rival, bool marks) {
    if (!marks) {
        target.PlayerDamage(damage, false);
        return;
    }
    // Ranked own units have no guard to flag.
    static_cast<void>(rival_hits::HitParty(target, damage, false, rival, std::strcmp(tag, "Friendly") != 0));
}

GameObject& Attacker(const PVPPlayer* rival, GameObject& self) { return rival ? rival->gameObject() : self; }

}  // namespace vrpg::magicmon_skill
