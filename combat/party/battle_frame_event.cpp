/*
 * Carries out the hero's animation events: the clips reach the handlers by their registered names,
 * and these deal damage, show effects, play sounds or end a knock-down. A normal swing goes from
 * FrameEvent_NormalDamage to NormalHitOn, which settles how the foe reacts, and on to LandSwing,
 * which rolls and deals the damage. The special attacks share SpecialAttack, where a table entry
 * decides who is in reach. Start caches the hero, the player data and the scene helpers, and the
 * handlers skip the work whose helper was not found.
 */
#include "combat/party/battle_frame_event.h"

#include "combat/health/battle_ally_state.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "combat/party/battle_player.h"
#include "combat/party/battle_player_sound.h"
#include "combat/party/hero_damage_rules.h"
#include "core/scene/camera_shake.h"
#include "core/scene/geometry.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/math/saturating.h"
#include "skills/hud/ui_special_attack_manager.h"

namespace vrpg {

void BattleFrameEvent::RegisterMethods(MethodTable& t) {
    t.Add(method::kSwordSound, &BattleFrameEvent::SwordSound);
    t.Add(method::kSkillSound, &BattleFrameEvent::SkillSound);
    t.Add(method::kFrameEvent_AuraFx, &BattleFrameEvent::FrameEvent_AuraFx);
    t.Add(method::kFrameEvent_SkillFx, &BattleFrameEvent::FrameEvent_SkillFx);
    t.Add(method::kFrameEvent_SkillFxNoShke, &BattleFrameEvent::FrameEvent_SkillFxNoShke);
    t.Add(method::kFrameEvent_LinkSkillFx, &BattleFrameEvent::FrameEvent_LinkSkillFx);
    t.Add(method::kFrameEvent_Attack01TrailOn, &BattleFrameEvent::FrameEvent_Attack01TrailOn);
    t.Add(method::kFrameEvent_Attack02TrailOn, &BattleFrameEvent::FrameEvent_Attack02TrailOn);
    t.Add(method::kFrameEvent_Attack03TrailOn, &BattleFrameEvent::FrameEvent_Attack03TrailOn);
    t.Add(method::kFrameEvent_GaurdFxOn, &BattleFrameEvent::FrameEvent_GaurdFxOn);
    t.Add(method::kFrameEvent_DownFinish, &BattleFrameEvent::FrameEvent_DownFinish);
    t.Add(method::kFrameEvent_NormalDamage, &BattleFrameEvent::FrameEvent_NormalDamage);
    t.Add(method::kFrameEvent_SpecialAttack01Damage, &BattleFrameEvent::FrameEvent_SpecialAttack01Damage);
    t.Add(method::kFrameEvent_SpecialAttack02Damage, &BattleFrameEvent::FrameEvent_SpecialAttack02Damage);
    t.Add(method::kFrameEvent_SpecialAttack03Damage, &BattleFrameEvent::FrameEvent_SpecialAttack03Damage);
    t.Add(method::kFrameEvent_SpecialAttack04Damage, &BattleFrameEvent::FrameEvent_SpecialAttack04Damage);
    t.Add(method::kFrameEvent_SpecialAttack05Damage, &BattleFrameEvent::FrameEvent_SpecialAttack05Damage);
    t.Add(method::kFrameEvent_SpecialAttack06Damage, &BattleFrameEvent::FrameEvent_SpecialAttack06Damage);
    t.Add(method::kFrameEvent_SpecialAttack07Damage, &BattleFrameEvent::FrameEvent_SpecialAttack07Damage);
}

void BattleFrameEvent::Start() {
    bplayer = GetComponentInParent<BattlePlayer>(true);
    allyState = GetComponentInParent<BattleAllyState>(true);
    if (GameObject* point = Find("Player_SkillAttackPoint")) skillAttackPoint = point;
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        bSound = ui->GetComponent<BattlePlayerSound>();
        uiManager = ui->GetComponent<UI_SpecialAttackManager>();
    }
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
}

void BattleFrameEvent::SwordSound(int soundIndex) {
    if (bSound) bSound->SFXSound(soundIndex);
}

void BattleFrameEvent::SkillSound(int soundIndex) {
    if (bSound) bSound->SFXSkill(soundIndex);
}

void BattleFrameEvent::FrameEvent_AuraFx(int FxIndex) {
    if (FxIndex >= 0 && FxIndex < static_cast<int>(auraFx.size()) && auraFx[FxIndex])
        auraFx[FxIndex]->SetActive(true);
}

void BattleFrameEvent::PlayerFxOn(int index) {
    // Only the upper bound needs a test, because the callers pass the constants 2 to 5.
    if (bplayer && index < static_cast<int>(bplayer->playerFxs.size()) && bplayer->playerFxs[index])
        bplayer->playerFxs[index]->SetActive(true);
}

void BattleFrameEvent::SpawnSkillFx(int index, Vector3 at, Quaternion rotation) {
    if (!bplayer || index < 0 || index >= static_cast<int>(bplayer->skillFxs.size()) ||
        !bplayer->skillFxs[index])
        return;
    Instantiate(bplayer->skillFxs[index], at, rotation);
}

void BattleFrameEvent::FrameEvent_SkillFx(int FxIndex) {
    if (cShake) cShake->PlayCameraShake();
    const Transform& from = skillAttackPoint ? skillAttackPoint->transform() : transform();
    SpawnSkillFx(FxIndex, from.position(), from.rotation());
}

void BattleFrameEvent::FrameEvent_SkillFxNoShke(int FxIndex) {
    // The anchor gives only the position. The rotation is this body's, so the anchor's own turning
    // does not reach the effect.
    GameObject* anchor = FindWithTag(kBipRootTag);
    SpawnSkillFx(FxIndex, anchor ? anchor->transform().position() : transform().position(),
                 transform().rotation());
}

void BattleFrameEvent::FrameEvent_LinkSkillFx(int FxIndex) {
    if (cShake) cShake->PlayCameraShake();
    FrameEvent_SkillFxNoShke(FxIndex);
}

void BattleFrameEvent::FrameEvent_DownFinish() {
    if (allyState) allyState->isDown = false;
}

int BattleFrameEvent::BaseAttack() const {
    return pdata ? pdata->GetPlayerData(pdata->currentLevel).BaseAttack : 0;
}

bool BattleFrameEvent::CriticalCheck() {
    if (!pdata) return false;
    // The critical stat and the worn outfit together set the count that goes into the roll;
    // without player data a swing is never critical.
    int count = hero_damage::CriticalCount(pdata->currentCriticalAmount, pdata->smithy_SelectArmor);
    hero_damage::CriticalRoll roll =
        hero_damage::RollCritical(Engine::Current()->random(), count, randomCriticalNumbers);
    criticalNumber = roll.criticalNumber;
    return roll.critical;
}

int BattleFrameEvent::BaseDamage() {
    if (!pdata) return 0;
    int w = hero_damage::WeaponPart(Engine::Current()->random(), pdata->currentWeaponType,
                                    pdata->currentWeaponAttack);
    return hero_damage::BaseDamage(w, BaseAttack(), pdata->GetSmithyData(pdata->smithy_SelectArmor).Attack);
}

void BattleFrameEvent::FrameEvent_NormalDamage() {
    // Every swing fills the special gauge, whether it lands or not.
    if (uiManager) uiManager->SpecialPointPlus();
    if (!bplayer || !bplayer->targetEnemy || !bplayer->targetEnemy->CompareTag(kEnemyTag)) return;
    EnemyDieResult* foe = bplayer->TargetRecord();
    if (!foe) return;
    NormalHitOn(*foe);
}

// Settles the foe's reaction before the damage. A boss can only flinch, while other foes may also
// break off the fight. The caller must have checked bplayer and its target.
void BattleFrameEvent::NormalHitOn(EnemyDieResult& t) {
    BattlePlayer& hero = *bplayer;
    t.target = &hero.gameObject();
    if (!t.isBoss) {
        // With 1000 maximum health the threshold is about 400: from there up the foe flinches
        // unless it is attacking, and below it the flight roll is made.
        const int fleeBelow = damage::Scaled(0.4f, t.maxHp);
        if (t.currentHp >= fleeBelow && !t.isAttack) t.isHit = true;
        if (t.currentHp < fleeBelow && !t.isStrongAttack) {
            // The draw runs from 0 to 6, so the foe breaks off one time in seven.
            if (Engine::Current()->random().Range(0, 7) == 3) {
                // The foe breaks off: this swing deals nothing and the hero stands.
                if (!t.isMiddleBoss) {
                    // A middle boss does not flee on this roll, but the hero still loses its
                    // target and the swing.
                    t.isRunway = true;
                    hero.isEnemyRunway = true;
                }
                hero.isMove = false;
                hero.isAttack = false;
                // The cleared target is also what keeps LandSwing from running further down.
                hero.targetEnemy = nullptr;
            } else if (!t.isStrongAttack && !t.isAttack) {
                t.isHit = true;
            }
        }
        // The mark is set only by a swing that landed: a foe that broke off fails the target test,
        // and LandSwing returns false under illusion.
        if (hero.targetEnemy && LandSwing(t, 0.4f, 0.2f)) t.isCatch = true;
        return;
    }
    if (!t.isAttack) t.isHit = true;
    LandSwing(t, 1.0f, 0.3f);
}

bool BattleFrameEvent::LandSwing(EnemyDieResult& t, float rivalCritical, float rivalPlain) {
    if (bplayer->isIllusion) {
        t.EnemyDamageFromPlayer(0, false);
        return false;
    }
    const bool critical = CriticalCheck();
    // Drawn once per swing, since BaseDamage uses the random stream and a second call could give
    // another value. A critical is therefore exactly twice the same b.
    const int b = BaseDamage();
    // For a rival with a base of 200, the ordinary factors give about 80 on a critical and 40
    // otherwise, and the boss factors 200 and 60. Against other foes the doubling saturates, so a
    // huge base cannot wrap to a negative number.
    if (t.isPvp)
        t.EnemyDamageFromPlayer(damage::Scaled(critical ? rivalCritical : rivalPlain, b), false);
    else
        t.EnemyDamageFromPlayer(critical ? AddSaturated(b, b) : b, critical);
    if (bSound) bSound->SFXSound(critical ? 4 : 3);
    return true;
}

void BattleFrameEvent::SpecialAttack(int index) {
    if (!pdata || !bplayer) return;
    // The index is not checked here; the callers pass 0 to 6, so the table needs at least seven
    // entries in that order.
    const hero_damage::SpecialAttack& attack = hero_damage::SpecialAttacks()[index];
    const int baseAttack = BaseAttack();
    const int skillClass = pdata->skill_class.empty() ? 0 : pdata->skill_class[0];
    RandomStream& random = Engine::Current()->random();
    // Each foe gets its own draw, so one area attack may be critical on one foe and plain on the
    // next. The damage field keeps the value of the last foe hit.
    auto hit = [&](EnemyDieResult& foe) {
        hero_damage::SpecialHit h =
            hero_damage::SpecialDamage(random, attack, baseAttack, skillClass, foe.property);
        damage = h.damage;
        foe.EnemyDamageFromPlayer(h.damage, h.critical);
    };
    // A single-target attack ignores the radius and the cone, and does nothing when the hero has
    // no target record.
    if (attack.reach == hero_damage::SpecialReach::Target) {
        if (EnemyDieResult* foe = bplayer->TargetRecord()) hit(*foe);
        return;
    }
    const Vector3 center = attack.reach == hero_damage::SpecialReach::AroundBody || !skillAttackPoint
                               ? transform().position()
                               : skillAttackPoint->transform().position();
    for (GameObject* object : FindGameObjectsWithTag(kEnemyTag)) {
        // A foe exactly on the radius is missed.
        if (Vector3::Distance(object->transform().position(), center) >= attack.radius) continue;
        // The radius is measured from center but the cone from this body, so with the attack point
        // ahead of the hero a foe must satisfy both.
        if (attack.reach == hero_damage::SpecialReach::AreaCone &&
            !IsInAngle(transform(), object->transform().position(), hero_damage::kSpecialConeAngle))
            continue;
        if (auto* foe = object->GetComponent<EnemyDieResult>()) hit(*foe);
    }
}

}  // namespace vrpg
