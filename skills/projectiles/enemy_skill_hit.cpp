/*
 * Applies a boss skill's hit to the party. LinkSkill prepares the skill object once;
 * EnemySkillDamageToParty can then be called every frame, since it skips fighters already marked
 * and leaves the marks unset while nobody is in range. InRange does the search, and the value its
 * callback returns decides whether the search goes on.
 */
#include "skills/projectiles/enemy_skill_hit.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg {

namespace {

constexpr float kGolemFactor = 1.8f;
constexpr float kLeastFactor = 2.5f, kMostFactor = 3.8f;

// Calls `onHit` for the fighters of `tag` in range, in creation order, until it returns false.
template <class Hit>
void InRange(const char* tag, const EnemySkillHit& hit, float& distance, Hit&& onHit) {
    for (GameObject* fighter : FindGameObjectsWithTag(tag)) {
        auto* state = fighter->GetComponent<BattleAllyState>();
        if (!state) continue;
        const float d = Vector3::Distance(hit.from, fighter->transform().position());
        // The range must exceed the distance, so a range of 0 hits nobody, not even a fighter at
        // the same point.
        if (!(hit.attackRange > d)) continue;
        // Written only for a fighter in range, so a call that hits nobody keeps the last hit's
        // distance.
        distance = d;
        if (!onHit(*state)) return;
    }
}

}  // namespace

void LinkSkill(Ref<PlayerBaseData>& pdata, Ref<UI_InterFaceManager>& hud, float& addDamage) {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) hud = ui->GetComponent<UI_InterFaceManager>();
    // Drawn once per skill object, so its later hits share the factor.
    addDamage = Engine::Current()->random().Range(kLeastFactor, kMostFactor);
}

void EnemySkillDamageToParty(const EnemySkillHit& hit, EnemySkillMarks marks, const PlayerBaseData& pdata,
                             UI_InterFaceManager* hud, GameObject& self, int& damage, float& distance) {
    RandomStream& random = Engine::Current()->random();
    const int nomal = pdata.GetEnemyData(hit.enemyLevel).NomalDamage;
    const float shield = pdata.currentShieldDefence;

    if (!marks.hero)
        InRange("Player", hit, distance, [&](BattleAllyState& s) {
            // The marks hold references, so this sets the caller's own flag and later calls skip
            // the hero.
            marks.hero = true;
            float scaled = hit.addDamage * static_cast<float>(damage::NormalHitRoll(random, nomal));
            scaled = scaled * hit.damageValue;
            // Truncated before the shield cut: a factor of 2.5, a roll of 11 and a scale of 1 give
            // 27.5, which becomes 27.
            damage = Mathf::Truncate(scaled);
            if (s.isShield) {
                damage -= damage::Scaled(shield, damage);
                s.isShieldHit = true;
                s.shieldHitState = 1;
                s.PlayerDamage(damage, false);
            } else {
                s.PlayerDamage(damage, true);
                s.isDown = true;
                if (s.isPlayer && hud) hud->StrongStunAttack(hit.stunType, hit.enemyLevel);
            }
            s.hitShieldTarget = &self;
            // Ends the search after one fighter, even if others with the tag are in range.
            return false;
        });

    // The golem takes a fixed 1.8 in place of the hero's random factor and scale. A roll of 10
    // does about 18 unguarded, or about 9 behind a shield defence of 0.5, where the cut comes
    // before the scaling.
    if (!marks.golem)
        InRange("Golem", hit, distance, [&](BattleAllyState& s) {
            marks.golem = true;
            const int d = damage::NormalHitRoll(random, nomal);
            if (s.isShield) {
                damage = damage::Scaled(kGolemFactor, d - damage::Scaled(shield, d));
                s.isShieldHit = true;
                s.shieldHitState = 1;
                s.PlayerDamage(damage, false);
            } else {
                damage = damage::Scaled(kGolemFactor, d);
                s.PlayerDamage(damage, true);
                s.isDown = true;
            }
            return false;
        });

    if (!marks.castle || !*marks.castle)
        InRange("Castle", hit, distance, [&](BattleAllyState& s) {
            damage = damage::NormalHitRoll(random, nomal);
            s.PlayerDamage(damage, false);
            s.hitShieldTarget = &self;
            // With no flag to set, the search goes on and each further castle in range gets its
            // own roll.
            if (!marks.castle) return true;
            *marks.castle = true;
            return false;
        });
}

}  // namespace vrpg
