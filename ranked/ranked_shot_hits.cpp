/*
 * Picks the units a ranked shot reaches and applies its damage or healing according to the
 * shooter's side. FindPartners has to run first, since the damage formula gives 0 without pdata
 * and Decided stays false without rManager. The area methods pass each unit in reach to HitUnit,
 * which chooses the damage rule. None of the hit or heal methods asks Decided, so the caller must
 * do so beforehand.
 */
#include "ranked/ranked_shot_hits.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "ranked/hexagon_result_manager.h"
#include "ranked/soldier_damage.h"
#include "skills/projectiles/enemy_shot_hit.h"

namespace vrpg {

namespace {
constexpr const char* kPartyTags[] = {"Player", "Golem"};
constexpr const char* kOwnSoldierTag = "Friendly";
constexpr int kStrongKind = 1, kKinds = 5;

bool Within(Vector3 from, const GameObject& o, float radius) {
    // Distance is measured to the unit's position, and a unit exactly at the radius is out of
    // reach.
    return Vector3::Distance(from, o.transform().position()) < radius;
}
}  // namespace

void RankedShot::FindPartners() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* keeper = Find(kSpawnManagerName)) rManager = keeper->GetComponent<HexagonResultManager>();
}

bool RankedShot::Decided() const { return rManager && rManager->isBattleFinish; }

int RankedShot::CalcuNormalDamageToPlayer() const {
    if (!pdata) return 0;
    return soldier_damage::NormalHit(pdata->GetEnemyData(enemyLevel).NomalDamage, attackValue,
                                     pdata->currentWeaponAttack);
}

// Opponents keep their HP in EnemyDieResult, the player's side in BattleAllyState. A victim
// without the expected record is left alone and counts as 0 damage.
int RankedShot::HitUnit(GameObject& victim, GameObject& shot, bool strongOdds) const {
    if (isFriendly) {
        auto* record = victim.GetComponent<EnemyDieResult>();
        if (!record) return 0;
        const int damage = soldier_damage::Factored(property, record->property, CalcuNormalDamageToPlayer());
        record->EnemyDamage(damage);
        if (isTargeting && shooterPos) record->target = shooterPos;
        return damage;
    }
    auto* record = victim.GetComponent<BattleAllyState>();
    if (!record || !pdata) return 0;
    if (victim.CompareTag(kOwnSoldierTag)) {
        const int damage = soldier_damage::Factored(property, record->property, CalcuNormalDamageToPlayer());
        record->PlayerDamage(damage, false);
        return damage;
    }
    // The hero or the golem: the stage shots' hit, without their stun rolls.
    EnemyShotData hit;
    hit.enemyLevel = enemyLevel;
    hit.isNoneStun = true;
    // strongOdds is tested first, so no number is drawn for shots that cannot be strong.
    hit.attackKind = strongOdds && soldier_damage::Between(1, kKinds) == kStrongKind ? 1 : 0;
    return EnemyShotHitDamage(hit, *record, *pdata, nullptr, shot);
}

// The result is the first match in tag order, not the nearest unit: with radius 4, a hero at
// distance 3 is returned before a soldier at distance 1.
GameObject* RankedShot::FirstFoeWithin(Vector3 from, float radius) const {
    if (isFriendly) {
        for (GameObject* o : FindGameObjectsWithTag(kEnemyTag))
            if (Within(from, *o, radius)) return o;
        return nullptr;
    }
    for (const char* tag : kPartyTags)
        for (GameObject* o : FindGameObjectsWithTag(tag))
            if (Within(from, *o, radius)) return o;
    for (GameObject* o : FindGameObjectsWithTag(kOwnSoldierTag))
        if (Within(from, *o, radius)) return o;
    return nullptr;
}

// Uses the same tags and reach test as FirstFoeWithin but does not stop at a match. The damage
// HitUnit returns is dropped, so a caller that needs the amount must call HitUnit itself.
void RankedShot::HitEveryFoeWithin(Vector3 from, float radius, GameObject& shot, bool strongOdds) const {
    auto hitAll = [&](const char* tag) {
        for (GameObject* o : FindGameObjectsWithTag(tag))
            if (Within(from, *o, radius)) HitUnit(*o, shot, strongOdds);
    };
    if (isFriendly) {
        hitAll(kEnemyTag);
        return;
    }
    for (const char* tag : kPartyTags) hitAll(tag);
    hitAll(kOwnSoldierTag);
}

// The side test is reversed compared with the hit methods: an opponent's shot heals "Enemy" units,
// a friendly one the hero, golem and soldiers. Units without a health record are skipped.
void RankedShot::HealEveryAllyWithin(Vector3 from, float radius) const {
    if (!isFriendly) {
        for (GameObject* o : FindGameObjectsWithTag(kEnemyTag))
            if (Within(from, *o, radius))
                if (auto* record = o->GetComponent<EnemyDieResult>()) record->EnemyHealing();
        return;
    }
    for (const char* tag : {"Player", "Golem", kOwnSoldierTag})
        for (GameObject* o : FindGameObjectsWithTag(tag))
            if (Within(from, *o, radius))
                if (auto* record = o->GetComponent<BattleAllyState>()) record->HealingProcess();
}

}  // namespace vrpg
