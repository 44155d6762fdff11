/*
 * Builds the rival adventurer and the pets that fight beside it. RivalPrefab joins everything
 * under one top object: the fighter, the follow points, the dog, and an equipment component
 * holding templates of outfits, weapons, golems and magicmons. Clip events carry the combat timing
 * by naming methods of the receiver beside the animation. Every NavMeshAgent here starts disabled,
 * and those placed under the top object are collected in the equipment's agent list. Pets find
 * their follow points by object name, so these names must match.
 */
#include "prefabs/rival.h"

#include <array>
#include <memory>
#include <string>

#include "combat/health/enemy_die_result.h"
#include "combat/health/enemy_hud.h"
#include "combat/party/base_pont_move.h"
#include "combat/party/battle_dog.h"
#include "combat/party/battle_magicmon.h"
#include "core/equipment/find_weapon_position.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/ally_skills.h"
#include "prefabs/hero_models.h"
#include "prefabs/party_allies.h"
#include "prefabs/potion_buttons.h"
#include "prefabs/stage_loot.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_frame_event.h"
#include "stages/rival/pvp_golem.h"
#include "stages/rival/pvp_player.h"
#include "stages/rival/rival_pets.h"

namespace vrpg {

namespace {

using W = AnimationWrapMode;

// Creates a child at a local position, always active; a caller that wants it hidden switches it
// off afterwards.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* o = NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return *o;
}

// Adds the floating name plate with element mark, HP gauge and name. The rival's and the golem's
// plates differ only in height and in the name of the gauge object.
void AddPlate(GameObject& fighter, Vector3 at, const std::string& gauge) {
    GameObject& plate = Child(fighter, "EnemyHUD_Root", at);
    plate.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    auto& hud = plate.AddComponent<EnemyHUD>();
    // The order is element2, element1, element3, so index 0 shows the second picture. Sorting the
    // list would swap two elements on the plate.
    hud.propertyImages = {"element2", "element1", "element3"};
    hud.baseImage = &Child(plate, "Element").AddComponent<Image>();
    hud.hpGauge = &Child(plate, gauge).AddComponent<Image>();
    hud.nameText = &Child(plate, "Name").AddComponent<Text>();
}

// A follow point of the rival's pets, walking after its base beside the rival.
NavMeshAgent& PetPoint(GameObject& top, const char* name, GameObject& base, Vector3 at,
                       bool BasePontMove::*flag, Ref<GameObject> BasePontMove::*baseField) {
    // The point hangs under the top object, not under the rival, so it walks by itself instead of
    // moving rigidly with its base.
    GameObject& point = Child(top, name, at);
    auto& agent = point.AddComponent<NavMeshAgent>();
    agent.SetEnabled(false);
    // Faster than the rival's own 6, so the point can catch up with a base that rides along with
    // the rival.
    agent.speed = 9;
    auto& follow = point.AddComponent<BasePontMove>();
    follow.isPvp = true;
    // The two member pointers choose the kind of point. They must name the same pet, as isDogPoint
    // goes with dogPointBase.
    follow.*flag = true;
    follow.*baseField = &base;
    return agent;
}

// The rival's magicmon kinds by their skill event: the party's kinds without the poison one.
constexpr std::array<const char*, 7> kMagicmonSkillEvents{
    method::kFrameEvent_PVPFiremonSkillDamage,      method::kFrameEvent_PVPStonemonSkillDamage,
    method::kFrameEvent_PVPIcemonSkillDamage,       method::kFrameEvent_PVPMechamonSkillDamage,
    method::kFrameEvent_PVPLightningmonSkillDamage, method::kFrameEvent_PVPWindmonSkillDamage,
    method::kFrameEvent_PVPDarkmonSkillDamage};

// The rival's three swings, each lighting its own trail.
constexpr std::array<const char*, 3> kTrailEvents{method::kFrameEvent_Attack01TrailOn,
                                                  method::kFrameEvent_Attack02TrailOn,
                                                  method::kFrameEvent_Attack03TrailOn};

// One static template shared by all magicmon kinds for the normal attack. With speed 10 and a stay
// time of 2, it reaches 20 units.
Prefab RivalShotPrefab() {
    static const Prefab shot = MakePrefab("PVPBullet", [](GameObject& root) {
        auto& bullet = root.AddComponent<PVPBullet>();
        bullet.speed = 10;
        bullet.stayTime = 2;
        bullet.isRotation = true;
        bullet.soundClip = {MakeAudioClip("RivalShot", 0.3f), MakeAudioClip("RivalShotHit", 0.3f)};
        root.AddComponent<AudioSource>().playOnAwake = false;
        // At the fighters' pivot height: the test is made in three dimensions.
        bullet.centerPoint = &Child(root, "CenterPoint");
        bullet.bulletMesh = &Child(root, "BulletMesh");
        bullet.hitFx = &Child(root, "HitFx");
        bullet.missFx = &Child(root, "MissFx");
        // Both effects start hidden, since neither a hit nor a miss has happened when the shot
        // appears.
        bullet.hitFx->SetActive(false);
        bullet.missFx->SetActive(false);
    });
    return shot;
}

}  // namespace

// Makes a body with the clips and events the fighter needs. The outfit number only enters the
// template's name: clips, points and tag are the same for all, so the rival fights alike in any
// outfit.
Prefab RivalBodyPrefab(int outfit) {
    return MakePrefab("RivalOutfit" + std::to_string(outfit), [](GameObject& body) {
        auto& ani = body.AddComponent<Animation>();
        for (const char* loop : {"AttackIdle", "Run"}) ani.AddClip(MakeClip(loop, 1, W::Loop));
        // DefenceOff stands at the clip's very end, 1.5, so a change of the clip's length has to
        // move this event as well.
        ani.AddClip(MakeClip(
            "Defence", 1.5f, W::Once,
            {ClipEvent(0, method::kFrameEvent_GaurdFxOn), ClipEvent(1.5f, method::kFrameEvent_DefenceOff)}));
        ani.AddClip(MakeClip("DefenceHit", 0.4f));
        // Each swing lights its own trail at 0.05 and deals damage at 0.3, halfway through the
        // clip. The number k runs from 1 in clip names, while the event table starts at 0, so
        // "Attack02" takes kTrailEvents[1].
        for (int k = 1; k <= 3; ++k) {
            const std::string digit = std::to_string(k);
            ani.AddClip(MakeClip("Attack0" + digit, 0.6f, W::Once,
                                 {ClipEvent(0.05f, kTrailEvents[static_cast<size_t>(k - 1)]),
                                  ClipEvent(0.3f, method::kFrameEvent_PVPNormalDamage)}));
        }
        // Seven specials with the same timing but different damage events: "Special03" takes entry
        // 2 of the shared table. SkillAttackOff closes each clip at 0.8, its full length.
        for (int k = 1; k <= 7; ++k) {
            const std::string digit = std::to_string(k);
            ani.AddClip(MakeClip("Special0" + digit, 0.8f, W::Once,
                                 {ClipEvent(0.4f, method::kSpecialAttackDamageEvents[k - 1]),
                                  ClipEvent(0.8f, method::kFrameEvent_SkillAttackOff)}));
        }
        ani.AddClip(MakeClip("Die", 1.5f, W::ClampForever, {ClipEvent(1.2f, method::kFrameEvent_PVPResult)}));
        body.AddComponent<PVPFrameEvent>();
        // Found by its tag, not through a field, so the tag must stay on this child.
        Child(body, "PVPBip", {0, 1, 0}).SetTag("PVPBipRoot");
        // Weapon and shield hang from these points, 0.45 to either side at a height of 1. They
        // belong to the body, so each outfit brings its own pair.
        auto& points = body.AddComponent<FindWeaponPosition>();
        points.weaponPosition = &Child(body, "WeaponPoint", {0.45f, 1.0f, 0.1f});
        points.shieldPosition = &Child(body, "ShieldPoint", {-0.45f, 1.0f, 0.1f});
    });
}

// Makes one golem kind. The number goes into the name and the brain, while body, clips and speeds
// are equal for all kinds. damageNumber is captured by value because the builder may run after the
// caller's object is gone.
Prefab RivalGolemPrefab(int kind, const Prefab& damageNumber) {
    return MakePrefab("RivalGolem" + std::to_string(kind), [kind, damageNumber](GameObject& golem) {
        golem.SetTag(kEnemyTag);
        auto& agent = golem.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.speed = 6;
        agent.radius = 1;
        // The record sets itself up first; the golem's own HP comes after it.
        golem.AddComponent<EnemyDieResult>().damageTextPrefab = damageNumber;
        // Sits at 2.5, just below the name plate at 3, so damage numbers start near the plate.
        Child(golem, "DamageTextPoint", {0, 2.5f, 0});
        AddPlate(golem, {0, 3, 0}, "PVPGolemHp");
        auto& ani = golem.AddComponent<Animation>();
        for (const char* loop : {"Idle", "Run"}) ani.AddClip(MakeClip(loop, 1, W::Loop));
        for (const char* swing : {"Attack01", "Attack02", "Attack03"})
            ani.AddClip(
                MakeClip(swing, 1.0f, W::Once, {ClipEvent(0.5f, method::kFrameEvent_PVPNormalDamage)}));
        // The jumps hit at 0.7 and end with an attack-off check at 1.5, their full length. The
        // plain swings have no such closing event.
        for (const char* jump : {"Special01", "Special02"})
            ani.AddClip(MakeClip(jump, 1.5f, W::Once,
                                 {ClipEvent(0.7f, method::kFrameEvent_PVPJumpAttackDamage),
                                  ClipEvent(1.5f, method::kFraneEvent_PVPAttackOffCheck)}));
        ani.AddClip(MakeClip("Die", 1.0f, W::ClampForever, {ClipEvent(0.9f, method::kFrameEvent_PVPDie)}));
        golem.AddComponent<AudioSource>().playOnAwake = false;
        auto& brain = golem.AddComponent<PVPGolem>();
        brain.kind = kind;
        // Order matters: the swing sound is index 0, the jump sound index 1.
        brain.soundClips = {MakeAudioClip("RivalGolemSwing", 0.4f), MakeAudioClip("RivalGolemJump", 0.4f)};
        brain.dieFx = EffectPrefab("RivalGolemDieFx", 2);
        brain.skillFx = EffectPrefab("RivalGolemJumpFx", 1.5f);
    });
}

// Makes one magicmon kind, counted from 1. Kind 0 must not be passed: (0 - 1) % 7 is -1, which
// becomes a huge index after the cast.
Prefab RivalMagicmonPrefab(int kind) {
    return MakePrefab("RivalMagicmon" + std::to_string(kind), [kind](GameObject& pet) {
        auto& agent = pet.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.angularSpeed = 720;
        auto& brain = pet.AddComponent<BattleMagicmon>();
        brain.side = RivalPetSide();
        // Has to equal the name RivalPrefab gives the magicmon's follow point; the brain is given
        // only this string, not the object.
        brain.homePointName = "PVPMagicmon_WayPoint";
        brain.attackTime = 3;
        brain.dieFx = EffectPrefab("RivalMagicmonDieFx", 1.5f);
        GameObject& model = Child(pet, "RivalMagicmonModel");
        // The remainder wraps kinds beyond the seven skills: kind 3 takes entry 2, Icemon, and
        // kind 8 starts again at entry 0, Firemon.
        const std::string skillEvent = kMagicmonSkillEvents[static_cast<size_t>((kind - 1) % 7)];
        // Each number is the state paired with its clip, so these numbers must stay in step with
        // the ones the brain sets. Both attacks end with the attack-off check at the clip's full
        // length.
        model.AddComponent<Animator>().SetController(PetController(
            "rivalMagicmon", {{2, MakeClip("Run", 0.8f, W::Loop)},
                              {5, MakeClip("Attack01", 0.8f, W::Once,
                                           {ClipEvent(0.3f, method::kFrameEvent_PVPNormalDamage),
                                            ClipEvent(0.8f, method::kFraneEvent_PVPAttackOffCheck)})},
                              {7, MakeClip("Attack03", 1.2f, W::Once,
                                           {ClipEvent(0.5f, skillEvent),
                                            ClipEvent(1.2f, method::kFraneEvent_PVPAttackOffCheck)})}}));
        auto& events = model.AddComponent<PVPMagicmonFrameEvent>();
        events.bulletPrefab = RivalShotPrefab();
        // Uses the same wrapping as the event above but counted from 1, so event and skill
        // template always belong to the same kind: kind 8 gives entry 0 and skill 1.
        events.skillPrefab = RivalMagicmonSkillPrefab((kind - 1) % 7 + 1);
        events.normalAttackPoint = &Child(model, "PVP_NormalAttackPoint", {0, 0, 0.6f});
    });
}

// Puts the complete rival together. The top object is only a holder: the fighter, the follow
// points and the dog are its children side by side, so each can move without dragging the others.
// Both parameters are captured by value because the builder can run later than this call.
Prefab RivalPrefab(const Prefab& damageNumber, bool ranked) {
    return MakePrefab("PVPAll_Root", [damageNumber, ranked](GameObject& top) {
        GameObject& root = Child(top, PVPPlayer::kRootName);
        root.SetTag(kEnemyTag);
        auto& agent = root.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.speed = 6;
        auto& record = root.AddComponent<EnemyDieResult>();
        record.isPvp = true;
        record.damageTextPrefab = damageNumber;
        Child(root, "DamageTextPoint", {0, 2, 0});
        AddPlate(root, {0, 2.5f, 0}, "PVPHp");
        auto& gear = root.AddComponent<PvpEquipment>();
        // The only place where `ranked` has an effect; the rest of the rival is the same in both
        // kinds of battle.
        gear.isHexagon = ranked;
        gear.pvpMeshPosition = &Child(root, "PVPMeshPosition");
        gear.pvpRoot = &Child(top, "PVPPetRoot");
        // Has the same offset as the golem's point base below, and the magicmon's point likewise
        // matches its own, so a pet placed there starts at its following place.
        gear.golemPoint = &Child(root, "GolemSpawnPoint", {-2.5f, 0, -2});
        gear.magicmonPoint = &Child(root, "MagicmonSpawnPoint", {0, 0, -3});
        // Outfit bodies of the rival's own, the hero's weapon and shield models.
        std::vector<Prefab> heroBodies;
        // The call fills all six lists at once. The hero bodies go into a local list and are
        // dropped, while the weapon and shield lists go straight into the equipment.
        FillHeroModelLists({heroBodies, gear.baseWeapon, gear.swords, gear.axes, gear.maces, gear.shields});
        for (int i = 0; i < kOutfitCount; ++i) gear.pvpPlayerMesh.push_back(RivalBodyPrefab(i));
        // One slot more than there are kinds, because golems are numbered from 1: golems[1] is the
        // first kind and golems[0] stays empty. The magicmon list below follows the same rule.
        gear.golems.resize(kRivalGolemKinds + 1);
        for (int k = 1; k <= kRivalGolemKinds; ++k)
            gear.golems[static_cast<size_t>(k)] = RivalGolemPrefab(k, damageNumber);
        gear.magicmons.resize(kRivalMagicmonKinds + 1);
        for (int k = 1; k <= kRivalMagicmonKinds; ++k)
            gear.magicmons[static_cast<size_t>(k)] = RivalMagicmonPrefab(k);
        // The list begins with the rival's own agent; the golem, magicmon and dog points and
        // finally the dog are added below, in that order. A new agent under this template should
        // be added too, as it also starts disabled.
        gear.agents.push_back(&agent);

        auto& brain = root.AddComponent<PVPPlayer>();
        brain.backPoint = &Child(root, "BackPoint");
        brain.bottlePoint = &Child(root, "BottlePoint", {0, 1.5f, 0.5f});
        brain.posionBottle = PotionBottlePrefab(true);
        brain.skillPoint = &Child(root, "SkillPoint", {0, 0, 1.5f});
        // Five effects carried by the rival itself, hidden at first. Unlike the effect templates
        // below, they move with the rival and are switched on and off in place.
        for (int i = 0; i < 5; ++i) {
            GameObject& fx = Child(root, "PVPPlayerFx" + std::to_string(i));
            fx.SetActive(false);
            brain.pvpPlayerFx.push_back(&fx);
        }
        brain.dieFx = EffectPrefab("RivalDieFx", 2);
        brain.hitFx = EffectPrefab("RivalHitFx", 1);
        // Seven entries, as many as a body has special attacks.
        for (int i = 0; i < 7; ++i)
            brain.skillfx.push_back(EffectPrefab("RivalSkillFx" + std::to_string(i), 1.5f));

        // The pets' follow points walk after bases riding beside the rival.
        GameObject& golemBase = Child(root, "PVPGolem_PointBase", {-2.5f, 0, -2});
        // The bases are children of the rival and keep their offsets as it turns and walks. The
        // follow points start at the same offsets under the top object, so point and base coincide
        // at first.
        GameObject& magicmonBase = Child(root, "PVPMagicmon_PointBase", {0, 0, -3});
        GameObject& dogBase = Child(root, "PVPDog_PointBase", {2, 0, -2});
        gear.agents.push_back(&PetPoint(top, "PVPGolem_WayPoint", golemBase, {-2.5f, 0, -2},
                                        &BasePontMove::isGolemPoint, &BasePontMove::golemPointBase));
        gear.agents.push_back(&PetPoint(top, "PVPMagicmon_WayPoint", magicmonBase, {0, 0, -3},
                                        &BasePontMove::isMagicmonPoint, &BasePontMove::magicmonPointBase));
        gear.agents.push_back(&PetPoint(top, "PVPDog_WayPoint", dogBase, {2, 0, -2},
                                        &BasePontMove::isDogPoint, &BasePontMove::dogPointBase));

        // Unlike golems and magicmons, which are kept as templates by kind, the dog is built right
        // here and is part of every rival.
        GameObject& dog = Child(top, "PVPDog_Root", {2, 0, -2});
        auto& dogAgent = dog.AddComponent<NavMeshAgent>();
        dogAgent.SetEnabled(false);
        dogAgent.angularSpeed = 720;
        gear.agents.push_back(&dogAgent);
        auto& dogBrain = dog.AddComponent<BattleDog>();
        dogBrain.side = RivalPetSide();
        // Must match the name of the dog's follow point made above.
        dogBrain.homePointName = "PVPDog_WayPoint";
        dogBrain.attackTime = 3;
        dogBrain.attackRange = 3;
        dogBrain.runSpeed = 6;
        dogBrain.findItemRange = 0;  // it digs nothing up
        dogBrain.dieFx = EffectPrefab("RivalDogDieFx", 1.5f);
        GameObject& model = Child(dog, "RivalDogModel");
        // Four states against the magicmon's three: the dog has two standing loops and no second
        // attack. Its bite lands at 0.3, and the attack-off check ends the clip at 0.8.
        model.AddComponent<Animator>().SetController(PetController(
            "rivalDog", {{0, MakeClip("Idle", 1, W::Loop)},
                         {2, MakeClip("Run", 0.6f, W::Loop)},
                         {5, MakeClip("Attack01", 0.8f, W::Once,
                                      {ClipEvent(0.3f, method::kFrameEvent_PVPNormalDamage),
                                       ClipEvent(0.8f, method::kFraneEvent_PVPAttackOffCheck)})},
                         {19, MakeClip("AttackIdle", 1, W::Loop)}}));
        // Added to the model, beside the Animator whose clips name its methods, with the mouth as
        // the place of the bite.
        auto& bite = model.AddComponent<PVPDogFrameEvent>();
        bite.attackFx = EffectPrefab("RivalDogBiteFx", 1);
        bite.attackPoint = &Child(model, "RivalDogMouth", {0, 0.5f, 0.6f});
    });
}

}  // namespace vrpg
