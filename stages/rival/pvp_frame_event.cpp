/*
 * Carries out what the rival's animation clips trigger: sounds, effects, normal and special hits,
 * and the aftermath of its defeat. Clip events arrive through the method table; the hit methods
 * take their target from EnemyDieResult, work out damage from level, gear and the random stream,
 * and pass it to rival_hits::HitParty. Counters and effect lists live on the parent PVPPlayer and
 * are shared with it. Link must have run before the events do useful work, since the methods skip
 * whatever is not linked.
 */
#include "stages/rival/pvp_frame_event.h"

#include <algorithm>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/enemy_hud.h"
#include "combat/party/battle_dog.h"
#include "combat/party/battle_magicmon.h"
#include "combat/party/battle_player_sound.h"
#include "core/scene/camera_shake.h"
#include "core/scene/geometry.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/item_manager.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_player.h"
#include "stages/rival/rival_hits.h"

namespace vrpg {

namespace {
constexpr float kSwingReach = 3.5f;
constexpr float kSwingCone = 90;
constexpr float kFrontCone = 160;
constexpr const char* kRivalBoneTag = "PVPBipRoot";
constexpr const char* kRivalDogName = "PVPDog_Root";
}  // namespace

void PVPFrameEvent::RegisterMethods(MethodTable& t) {
    t.Add(method::kSwordSound, &PVPFrameEvent::SwordSound);
    t.Add(method::kSkillSound, &PVPFrameEvent::SkillSound);
    t.Add(method::kFrameEvent_AuraFx, &PVPFrameEvent::FrameEvent_AuraFx);
    t.Add(method::kFrameEvent_SkillFx, &PVPFrameEvent::FrameEvent_SkillFx);
    t.Add(method::kFrameEvent_SkillFxNoShke, &PVPFrameEvent::FrameEvent_SkillFxNoShke);
    t.Add(method::kFrameEvent_LinkSkillFx, &PVPFrameEvent::FrameEvent_LinkSkillFx);
    t.Add(method::kFrameEvent_Attack01TrailOn, &PVPFrameEvent::FrameEvent_Attack01TrailOn);
    t.Add(method::kFrameEvent_Attack02TrailOn, &PVPFrameEvent::FrameEvent_Attack02TrailOn);
    t.Add(method::kFrameEvent_Attack03TrailOn, &PVPFrameEvent::FrameEvent_Attack03TrailOn);
    t.Add(method::kFrameEvent_GaurdFxOn, &PVPFrameEvent::FrameEvent_GaurdFxOn);
    t.Add(method::kFrameEvent_SkillAttackOff, &PVPFrameEvent::FrameEvent_SkillAttackOff);
    t.Add(method::kFrameEvent_DefenceOff, &PVPFrameEvent::FrameEvent_DefenceOff);
    t.Add(method::kFrameEvent_PVPNormalDamage, &PVPFrameEvent::FrameEvent_PVPNormalDamage);
    t.Add(method::kFrameEvent_SpecialAttack01Damage, &PVPFrameEvent::FrameEvent_SpecialAttack01Damage);
    t.Add(method::kFrameEvent_SpecialAttack02Damage, &PVPFrameEvent::FrameEvent_SpecialAttack02Damage);
    t.Add(method::kFrameEvent_SpecialAttack03Damage, &PVPFrameEvent::FrameEvent_SpecialAttack03Damage);
    t.Add(method::kFrameEvent_SpecialAttack04Damage, &PVPFrameEvent::FrameEvent_SpecialAttack04Damage);
    t.Add(method::kFrameEvent_SpecialAttack05Damage, &PVPFrameEvent::FrameEvent_SpecialAttack05Damage);
    t.Add(method::kFrameEvent_SpecialAttack06Damage, &PVPFrameEvent::FrameEvent_SpecialAttack06Damage);
    t.Add(method::kFrameEvent_SpecialAttack07Damage, &PVPFrameEvent::FrameEvent_SpecialAttack07Damage);
    t.Add(method::kFrameEvent_PVPResult, &PVPFrameEvent::FrameEvent_PVPResult);
}

void PVPFrameEvent::Start() {
    Link();
    // The marker is chosen once, here, so isBattle has to be set before Start;
    // PvpEquipment::MountingCharacter does that on the body it mounts.
    miniMap = isBattle ? kRankedMarker : kStageMarker;
}

void PVPFrameEvent::Link() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    if (GameObject* ui = FindWithTag(kUIManagerTag)) {
        bSound = ui->GetComponent<BattlePlayerSound>();
        iManager = ui->GetComponent<Item_Manager>();
    }
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
    // These three sit on the body or above it in the hierarchy, so the body must already be
    // mounted under the rival when this runs.
    pPlayer = GetComponentInParent<PVPPlayer>(true);
    eResult = GetComponentInParent<EnemyDieResult>(true);
    pEquip = GetComponentInParent<PvpEquipment>(true);
}

void PVPFrameEvent::SwordSound(int soundIndex) {
    if (bSound) bSound->SFXSound(soundIndex);
}

void PVPFrameEvent::SkillSound(int soundIndex) {
    if (bSound) bSound->SFXSkill(soundIndex);
}

void PVPFrameEvent::FrameEvent_AuraFx(int FxIndex) {
    if (FxIndex >= 0 && FxIndex < static_cast<int>(auraFx.size()) && auraFx[static_cast<size_t>(FxIndex)])
        auraFx[static_cast<size_t>(FxIndex)]->SetActive(true);
}

void PVPFrameEvent::Shake() {
    if (cShake) cShake->PlayCameraShake();
}

void PVPFrameEvent::SpawnSkillFx(int index, Vector3 at, Quaternion rotation) {
    // An index without an effect is logged and skipped, so a wrong number in a clip event costs
    // the effect but not the rest of the event.
    if (!pPlayer || index < 0 || index >= static_cast<int>(pPlayer->skillfx.size()) ||
        !pPlayer->skillfx[static_cast<size_t>(index)]) {
        Log::Warning("PVPFrameEvent: no skill effect " + std::to_string(index));
        return;
    }
    Instantiate(pPlayer->skillfx[static_cast<size_t>(index)], at, rotation);
}

void PVPFrameEvent::FrameEvent_SkillFx(int FxIndex) {
    // Falls back to the body's own transform when the rival has no skill point. The camera shakes
    // even if the index then turns out to have no effect.
    const GameObject* point = pPlayer && pPlayer->skillPoint ? pPlayer->skillPoint.get() : &gameObject();
    Shake();
    SpawnSkillFx(FxIndex, point->transform().position(), point->transform().rotation());
}

void PVPFrameEvent::FrameEvent_SkillFxNoShke(int FxIndex) { BoneFx(FxIndex, false); }

void PVPFrameEvent::FrameEvent_LinkSkillFx(int FxIndex) { BoneFx(FxIndex, true); }

void PVPFrameEvent::BoneFx(int index, bool shake) {
    // The linked effects follow a bone of the rival's body; without one they do not show.
    GameObject* bone = FindWithTag(kRivalBoneTag);
    if (!bone) return;
    if (shake) Shake();
    // The place comes from the bone but the rotation from the body, so the bone's own turning
    // during the clip does not tilt the effect.
    SpawnSkillFx(index, bone->transform().position(), transform().rotation());
}

void PVPFrameEvent::RivalFxOn(int index) {
    // Unlike SpawnSkillFx, a bad index is ignored without a log. The effect is an existing object
    // switched on, not a new instance.
    if (!pPlayer || index < 0 || index >= static_cast<int>(pPlayer->pvpPlayerFx.size())) return;
    if (GameObject* fx = pPlayer->pvpPlayerFx[static_cast<size_t>(index)].get()) fx->SetActive(true);
}

void PVPFrameEvent::FrameEvent_SkillAttackOff() {
    if (!pPlayer) return;
    // Ends a special: clears the count that unguarded normal hits build up in
    // FrameEvent_PVPNormalDamage, together with the special flag.
    pPlayer->skillCount = 0;
    pPlayer->isSpecial = false;
}

void PVPFrameEvent::FrameEvent_DefenceOff() {
    if (pPlayer) pPlayer->EndGuard();
}

int PVPFrameEvent::RivalBaseAttack() const {
    // Reads the hero's own level table at the rival's level, so a rival of level 20 has the base
    // attack of a level 20 hero. Without the links it is 0.
    return pdata && eResult ? pdata->GetPlayerData(eResult->currentLevel).BaseAttack : 0;
}

int PVPFrameEvent::BaseDamage() {
    if (!pEquip || !pdata) return 0;
    // The outfit's attack comes from the smithy row of armorIndex, the gear number and not the
    // look. The random stream is passed along, so two calls may give different damage.
    const float outfitAttack = pdata->GetSmithyData(pEquip->armorIndex).Attack;
    return rival_hits::BaseDamage(Engine::Current()->random(), pEquip->weaponType, pEquip->weaponAttack,
                                  RivalBaseAttack(), outfitAttack);
}

bool PVPFrameEvent::IsInAngle(const Transform& target, float fAngle) const {
    return vrpg::IsInAngle(transform(), target.position(), fAngle);
}

void PVPFrameEvent::FrameEvent_PVPNormalDamage() {
    if (!pPlayer || !eResult) return;
    GameObject* target = eResult->target.get();
    if (!target) return;
    // Reach and cone are tested when the clip's event fires, so a target that has moved away by
    // then is missed. A distance of exactly 3.5 still hits.
    if (Vector3::Distance(target->transform().position(), transform().position()) > kSwingReach ||
        !IsInAngle(target->transform(), kSwingCone))
        return;
    BattleAllyState* t = target->GetComponent<BattleAllyState>();
    if (!t) return;
    GameObject& rival = pPlayer->gameObject();
    // A guarded hit is never critical, shows no hit effect and leaves both counters alone, so
    // striking a shield does not bring the rival closer to a special.
    if (t->isShield) {
        rival_hits::HitParty(*t, BaseDamage(), false, rival);
        SwordSound(3);
        return;
    }
    // The upper bound is exclusive, so the draw is 1 to 9 and about one swing in nine is critical.
    // A base damage of 120 then becomes 240.
    const bool critical = Engine::Current()->random().Range(1, 10) == 5;
    rival_hits::HitParty(*t, critical ? 2 * BaseDamage() : BaseDamage(), critical, rival);
    SwordSound(critical ? 4 : 3);
    if (pPlayer->hitFx) Instantiate(pPlayer->hitFx, target->transform().position(), Quaternion::identity());
    ++pPlayer->goAroundCount;
    ++pPlayer->skillCount;
}

// Finds how many hits the special's row grants, then lands all of them on the rival's current
// target, not on the objects that were counted. With three enemies inside the radius, the target
// takes three separately rolled hits. `index` must be a valid row of Specials(), as it is not
// checked here.
void PVPFrameEvent::SpecialAttack(int index) {
    if (!pPlayer || !eResult || !pdata) return;
    using C = rival_hits::Special::Counts;
    const rival_hits::Special& special = rival_hits::Specials()[static_cast<size_t>(index)];
    GameObject* target = eResult->target.get();
    const Transform& point = (pPlayer->skillPoint ? pPlayer->skillPoint.get() : &gameObject())->transform();
    int hits = 0;
    switch (special.counts) {
        case C::Once:
            hits = target ? 1 : 0;
            break;
        case C::HeroNearSkillPoint:
        case C::HeroInFrontOfSkillPoint:
            for (GameObject* hero : FindGameObjectsWithTag(kPlayerTag)) {
                const bool near =
                    Vector3::Distance(hero->transform().position(), point.position()) < special.radius;
                // The distance is measured from the skill point, but the front cone is tested from
                // the body, so both transforms matter for HeroInFrontOfSkillPoint.
                if (near &&
                    (special.counts == C::HeroNearSkillPoint || IsInAngle(hero->transform(), kFrontCone)))
                    ++hits;
            }
            break;
        case C::EnemiesNearTarget:
        case C::EnemiesNearRival: {
            if (!target) break;
            // The same count is centred on the target or on the rival's body, depending on the
            // row. An enemy exactly at the radius is left out.
            const Vector3 centre = special.counts == C::EnemiesNearTarget ? target->transform().position()
                                                                          : transform().position();
            for (GameObject* fellow : FindGameObjectsWithTag(kEnemyTag))
                if (Vector3::Distance(fellow->transform().position(), centre) < special.radius) ++hits;
            break;
        }
    }
    BattleAllyState* t = target ? target->GetComponent<BattleAllyState>() : nullptr;
    // The hero cases can count hits without a target, so this check has to come before the loop.
    if (!t) return;
    const int skillClass = pdata->skill_class.empty() ? 0 : pdata->skill_class[0];
    for (int i = 0; i < hits; ++i) {
        const rival_hits::SpecialHit hit =
            rival_hits::SpecialDamage(Engine::Current()->random(), special, RivalBaseAttack(), skillClass);
        // Keeps the last hit's damage, not the sum of the volley.
        damage = hit.damage;
        rival_hits::HitParty(*t, hit.damage, hit.critical, pPlayer->gameObject());
    }
}

// Runs the rival's defeat: effect, agent and HUD off, pets marked dead, rewards paid, then the
// whole rival switched off. The pets are found by name across the scene, and one that is absent is
// skipped.
void PVPFrameEvent::FrameEvent_PVPResult() {
    if (!pPlayer) return;
    PVPPlayer& rival = *pPlayer;
    if (rival.dieFx) Instantiate(rival.dieFx, transform().position(), Quaternion::identity());
    if (rival.agent) rival.agent->SetEnabled(false);
    if (rival.enemyHud) rival.enemyHud->gameObject().SetActive(false);

    if (GameObject* dog = Find(kRivalDogName))
        if (auto* brain = dog->GetComponent<BattleDog>()) brain->isDie = true;
    if (GameObject* golem = Find(kRivalGolemName)) {
        dieResult = golem->GetComponent<EnemyDieResult>();
        if (dieResult) {
            // The golem is brought down through its health record, so both the HP and the flag are
            // set; the dog and magicmon have a flag on their own component.
            dieResult->currentHp = 0;
            dieResult->isDie = true;
        }
    }
    if (GameObject* magicmon = Find(kRivalMagicmonName)) {
        pMagicmon = magicmon;
        if (auto* brain = magicmon->GetComponent<BattleMagicmon>()) brain->isDie = true;
    }

    RandomStream& random = Engine::Current()->random();
    if (isBattle) {
        if (iManager && FindWithTag(kPlayerTag)) {
            // Drawn in its own statement because C++ does not fix the order in which arguments are
            // evaluated. Gold is 3 to 5 and is always drawn before the second number, 2 to 5.
            const int gold = random.Range(3, 6);
            iManager->BattleItemProcess(transform(), gold, random.Range(2, 6));
        }
        // Lowered before the score message goes out, so its handler finds the new count. It stops
        // at 0: 3 becomes 2, and 0 stays 0.
        if (hdata) hdata->hexagonUserTotalCount = std::max(0, hdata->hexagonUserTotalCount - 1);
        if (GameObject* spawner = Find("SpawnManager")) spawner->SendMessage(method::kScoreProcess);
    } else if (iManager) {
        iManager->PVPItemProcess(transform(), 2, 2, random.Range(4, 11), 3);
    }
    // Both are switched off, not destroyed. The body carries its own inactive flag, so turning the
    // root on again would not by itself bring the body back.
    gameObject().SetActive(false);
    transform().root().gameObject().SetActive(false);
}

}  // namespace vrpg
