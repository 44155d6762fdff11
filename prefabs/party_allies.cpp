/*
 * Assembles the hero's allies as object trees. Golem, magicmon, shot and hidden item are prefabs
 * filled in by lambdas, while the dog and the follow points are built straight into the given
 * party and hero. Magicmon and dog share one shape: agent and fighting component on the root, and
 * a model child whose Animator clips name event methods, with the _Event component beside that
 * Animator. A golem keeps its clips, sound and fighting component on the root. The follow points
 * start at the same offsets as their bases, so change the two together.
 */
#include "prefabs/party_allies.h"

#include <array>
#include <memory>
#include <string>

#include "combat/health/battle_ally_state.h"
#include "combat/health/golem_hud.h"
#include "combat/party/base_pont_move.h"
#include "combat/party/battle_dog.h"
#include "combat/party/battle_dog_event.h"
#include "combat/party/battle_golem.h"
#include "combat/party/battle_magicmon.h"
#include "combat/party/battle_magicmon_event.h"
#include "combat/party/beset_target_rotate.h"
#include "core/scene/hide_object.h"
#include "core/scene/method_names.h"
#include "core/scene/rotation_object.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/ally_skills.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/stage_loot.h"
#include "skills/projectiles/bullet_magicmon.h"

namespace vrpg {

namespace {

using W = AnimationWrapMode;

// The position is relative to the parent, so a point made this way moves and turns with it;
// without `local` it sits on the parent's origin.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* o = NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return *o;
}

// Description rows of the magicmons' names: magicmon kind k at kMagicmonNames + k.
constexpr int kMagicmonNames = 123;
constexpr float kMuzzleHeight = 0.5f;  // the magicmon's muzzle above the ground
// Gives a golem its clips, each tied to the methods called at set times within it: a normal swing
// of length 1 reports its damage at 0.5, the jump attack of length 1.2 at 0.6. Moving an event
// moves the moment of the hit, and it must stay within its clip's length.
void AddGolemClips(Animation& ani, int kind, bool alter) {
    for (const char* loop : {"Idle", "Run", "Defence"}) ani.AddClip(MakeClip(loop, 1, W::Loop));
    for (const char* swing : {"Attack01", "Attack02", "Attack03"})
        ani.AddClip(MakeClip(swing, 1.0f, W::Once, {ClipEvent(0.5f, method::kFrameEvent_NormalDamage)}));
    ani.AddClip(
        MakeClip("Special06", 1.2f, W::Once, {ClipEvent(0.6f, method::kFrameEvent_JumpAttackDamage)}));
    ani.AddClip(MakeClip("DefenceHit", 0.4f));
    ani.AddClip(MakeClip("Down", 1.0f, W::Once, {ClipEvent(1.0f, method::kFrameEvent_DownFinish)}));
    // The death event comes at 0.9, shortly before the clip's end at 1.0, and ClampForever holds
    // the last pose where Once would let it go.
    ani.AddClip(MakeClip("Die", 1.0f, W::ClampForever, {ClipEvent(0.9f, method::kFrameEvent_Die)}));
    // An alter golem keeps the basic moves and the jump attack but gets none of the five skill
    // clips; GolemPrefab leaves out the matching skill templates too.
    if (alter) return;
    // Skill state n plays the clip "Special0n", so state 3 is "Special03". Special06, added above,
    // is the jump attack and lies outside this range.
    for (int state = 1; state <= 5; ++state) {
        std::vector<AnimationEvent> events = GolemSkillEvents(kind, state);
        // Added to whatever events the skill brings, at the clip's full length of 1.5, so the
        // check for the attack's end comes after the skill's own hits as long as those are timed
        // earlier.
        events.push_back(ClipEvent(1.5f, method::kFraneEvent_AttackOffCheck));
        ani.AddClip(MakeClip("Special0" + std::to_string(state), 1.5f, W::Once, events));
    }
}

void AddGolemPlate(GameObject& golem) {
    GameObject& plate = Child(golem, "GolemHUD_Root", {0, 3, 0});
    plate.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    auto& hud = plate.AddComponent<GolemHUD>();
    hud.hpGauge = &Child(plate, "Hp").AddComponent<Image>();
    hud.nameText = &Child(plate, "Name").AddComponent<Text>();
    hud.hpText = &Child(plate, "HpText").AddComponent<Text>();
}

}  // namespace

// Turns pairs of state value and clip into a one-layer controller. Values may have gaps, as with
// 2, 5 and 7 for the magicmon, but the list must not be empty, because the first clip names the
// default state. Each clip's name becomes its state's name, so names should differ within one
// list.
AnimatorControllerRef PetController(const std::string& name,
                                    const std::vector<std::pair<int, ClipRef>>& clips) {
    auto c = std::make_shared<AnimatorController>();
    c->name = name;
    c->AddParameter("state", AnimatorParameterType::Int);
    auto& base = c->AddLayer("Base", clips.front().second->name);
    std::vector<std::pair<int, std::string>> rules;
    for (const auto& [value, clip] : clips) {
        base.AddState(clip->name, clip);
        rules.emplace_back(value, clip->name);
    }
    // Wired after the loop, when every state that the rules name has been added to the layer.
    AddIntStateRules(base, "state", rules);
    return c;
}

// The kind is part of a normal golem's name, "Golem3" for kind 3, while alter copies of all kinds
// are called "AlterGolem". Both arguments are captured by value, so the lambda does not depend on
// this call's variables.
Prefab GolemPrefab(int kind, bool alter) {
    return MakePrefab(alter ? "AlterGolem" : "Golem" + std::to_string(kind), [kind,
                                                                              alter](GameObject& golem) {
        golem.SetTag("Golem");
        auto& agent = golem.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.speed = 8;
        agent.radius = 1;
        auto& state = golem.AddComponent<BattleAllyState>();
        state.isAlter = alter;
        state.isGiant = true;
        // One damage number template is made when the first golem is built and then shared by
        // golems of every kind, alter copies included.
        static const Prefab number = DamageNumberPrefab(true);
        state.damageTextPrefab = number;
        // No field is pointed at this child here; its name is what identifies it.
        Child(golem, "DamageTextPoint", {0, 2.5f, 0});
        if (!alter) AddGolemPlate(golem);
        AddGolemClips(golem.AddComponent<Animation>(), kind, alter);
        auto& sound = golem.AddComponent<AudioSource>();
        sound.playOnAwake = false;
        auto& brain = golem.AddComponent<BattleGolem>();
        // Five sounds, GolemSfx0 to GolemSfx4, are pushed in order, so the name's number is also
        // the index in soundClips. Number 3 is the long one, 2.0 against 0.4.
        for (int i = 0; i < 5; ++i)
            brain.soundClips.push_back(MakeAudioClip("GolemSfx" + std::to_string(i), i == 3 ? 2.0f : 0.4f));
        brain.backPoint = &Child(golem, "BackPoint");
        brain.attackFxPoint = &Child(golem, "AttackFxPoint", {0, 1, 1.5f});
        // The start point is 2 up and 1 ahead, the destination on the ground 8 ahead. As children
        // of the golem both turn with it and stay in front.
        brain.attackStartPoint = &Child(golem, "AttackStartPoint", {0, 2, 1});
        brain.attackDesPoint = &Child(golem, "AttackDesPoint", {0, 0, 8});
        brain.attackRange = 3;
        brain.searchRange = 12;
        brain.testValue = 1;
        brain.attackHitFx = EffectPrefab("GolemHitFx", 1);
        brain.jumpAttackFx = EffectPrefab("GolemJumpFx", 1.5f);
        brain.dieFx = EffectPrefab("GolemDieFx", 2);
        // Third place where an alter copy stops short, after the plate and the skill clips. A
        // change to what it can do has to keep the clips and these templates in step.
        if (alter) return;
        AddGolemSkillTemplates(brain, golem, kind);
    });
}

// All magicmon kinds fire this one shared template. Both effects are children of the shot and
// start switched off, so neither shows until something activates it.
Prefab MagicmonShotPrefab() {
    static const Prefab shot = MakePrefab("MagicmonShot", [](GameObject& root) {
        auto& bullet = root.AddComponent<Bullet_Magicmon>();
        bullet.speed = 14;
        bullet.stayTime = 1.2f;
        bullet.isRotation = true;
        bullet.soundClip = {MakeAudioClip("MagicmonShot", 0.3f), MakeAudioClip("MagicmonShotHit", 0.3f)};
        root.AddComponent<AudioSource>().playOnAwake = false;
        // Distances are measured on the ground under the flying body.
        bullet.centerPoint = &Child(root, "CenterPoint", {0, -kMuzzleHeight, 0});
        bullet.bulletMesh = &Child(root, "BulletMesh");
        bullet.hitFx = &Child(root, "HitFx");
        bullet.missFx = &Child(root, "MissFx");
        bullet.hitFx->SetActive(false);
        bullet.missFx->SetActive(false);
    });
    return shot;
}

Prefab MagicmonPrefab(int kind) {
    return MakePrefab("Magicmon" + std::to_string(kind), [kind](GameObject& pet) {
        static const std::array<const char*, 8> kSkillEvents{
            method::kFrameEvent_FiremonSkillDamage,  method::kFrameEvent_StonemonSkillDamage,
            method::kFrameEvent_IcemonSkillDamage,   method::kFrameEvent_PoisonmonSkillDamage,
            method::kFrameEvent_MechamonSkillDamage, method::kFrameEvent_LightningmonSkillDamage,
            method::kFrameEvent_WindmonSkillDamage,  method::kFrameEvent_DarkmonSkillDamage};
        pet.SetTag("Magicmon");
        auto& agent = pet.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.angularSpeed = 720;
        auto& brain = pet.AddComponent<BattleMagicmon>();
        brain.attackTime = 4;
        brain.normalBulletPrefab = MagicmonShotPrefab();
        GameObject& model = Child(pet, "MagicmonModel");
        // Kind 1 picks entry 0 and kind 8 entry 7; 9 would wrap round to entry 0. The kind must be
        // at least 1, since 0 would give -1 before the cast to an unsigned index.
        const std::string skillEvent = kSkillEvents[static_cast<size_t>((kind - 1) % 8)];
        // Run comes first and so is the default state. Both attacks end with the attack-off check
        // at their full length, 0.8 and 1.2, after the damage events at 0.3 and 0.5.
        model.AddComponent<Animator>().SetController(PetController(
            "magicmon",
            {{2, MakeClip("Run", 0.8f, W::Loop)},
             {5, MakeClip("Attack01", 0.8f, W::Once,
                          {ClipEvent(0.3f, method::kFrameEvent_NormalDamage),
                           ClipEvent(0.8f, method::kFraneEvent_AttackOffCheck)})},
             {7, MakeClip("Attack03", 1.2f, W::Once,
                          {{0.5f, skillEvent, {}}, ClipEvent(1.2f, method::kFraneEvent_AttackOffCheck)})}}));
        model.AddComponent<AudioSource>().playOnAwake = false;
        auto& events = model.AddComponent<BattleMagicmon_Event>();
        // Kind 1 reads row 124 and kind 8 row 131, so the eight names must stay in consecutive
        // rows.
        events.nameIndex = kMagicmonNames + kind;
        events.skillFxs = MagicmonSkillPrefabs(kind);
        // The muzzle is raised by the same constant that lowers the shot's CenterPoint, so a shot
        // starting here has its measuring point at the height of the model's origin.
        events.normalAttackPoint = &Child(model, "NormalAttackPoint", {0, kMuzzleHeight, 0.6f});
        // The plate hangs from the root and not from the model, though the component that holds
        // its gauge and texts sits on the model.
        GameObject& plate = Child(pet, "MagicmonHUD_Root", {0, 2, 0});
        plate.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
        events.mpgauge = &Child(plate, "Mp").AddComponent<Image>();
        events.mpText = &Child(plate, "MpText").AddComponent<Text>();
        events.magicmonNameText = &Child(plate, "Name").AddComponent<Text>();
    });
}

GameObject& BuildStageDog(GameObject& party) {
    // The same offset as Dog_Point under the party and Dog_PointBase under the hero, so the dog
    // starts on its own follow point.
    GameObject& dog = Child(party, BattleDog::kRootName, {2, 0, -2});
    auto& agent = dog.AddComponent<NavMeshAgent>();
    agent.SetEnabled(false);
    agent.angularSpeed = 720;
    auto& brain = dog.AddComponent<BattleDog>();
    brain.attackTime = 4;
    brain.attackRange = 1.5f;
    brain.findItemRange = 6;
    GameObject& bubble = Child(dog, "DogSpeechBubble", {0, 1.6f, 0});
    // The bubble is filled and linked first and then switched off, so the dog starts silent;
    // hideTime is the 2 that HideObject works with once it is shown.
    bubble.AddComponent<HideObject>().hideTime = 2;
    brain.speechText = &Child(bubble, "Text").AddComponent<Text>();
    bubble.SetActive(false);
    brain.speechBuble = &bubble;
    GameObject& model = Child(dog, "DogModel");
    // Idle leads the list and is therefore the default. Digging, state 11, switches its effect on
    // at 0.2 and runs its own end check at 1.5, the clip's full length.
    model.AddComponent<Animator>().SetController(
        PetController("dog", {{0, MakeClip("Idle", 1, W::Loop)},
                              {2, MakeClip("Run", 0.6f, W::Loop)},
                              {5, MakeClip("Attack01", 0.8f, W::Once,
                                           {ClipEvent(0.3f, method::kFrameEvent_NormalDamage),
                                            ClipEvent(0.8f, method::kFraneEvent_AttackOffCheck)})},
                              {11, MakeClip("Find", 1.5f, W::Once,
                                            {ClipEvent(0.2f, method::kFrameEvent_FindFxOn),
                                             ClipEvent(1.5f, method::kFraneEvent_FindOffCheck)})},
                              {19, MakeClip("AttackIdle", 1, W::Loop)}}));
    auto& events = model.AddComponent<BattleDog_Event>();
    events.attackFx = EffectPrefab("DogBiteFx", 1);
    events.findItemFx = EffectPrefab("DogDigFx", 1.5f);
    events.findItemPosition = &Child(model, "DogMouth", {0, 0.5f, 0.6f});
    return dog;
}

// Lays out two sets of points: bases and aim points as children of the hero, which move with it,
// and the walking points under the party, which have agents of their own. The magicmon's base is
// the exception, hanging under the party's carousel.
void BuildFollowPoints(GameObject& party, GameObject& hero) {
    Child(hero, "Golem_PointBase", {-2.5f, 0, -2});
    Child(hero, "Dog_PointBase", {2, 0, -2});
    Child(hero, "NPC_PointBase", {2.5f, 0, 1});
    Child(hero, "Player_BackPoint", {0, 0, -3});
    Child(hero, "Magicmon_AttackPoint", {0, 0, 6});
    Child(hero, "Magicmon_MeteorPoint", {0, 6, 6});
    // The dark magicmon's clones keep their homes round the hero.
    Child(hero, "AlterPoint01", {-3, 0, 1});
    Child(hero, "AlterPoint02", {3, 0, 1});
    Child(hero, "AlterPoint03", {0, 0, -4});
    // The magicmon's base rides a carousel round the hero.
    GameObject& carousel = Child(party, "MagicmonCarousel");
    auto& spin = carousel.AddComponent<BesetTargetRotate>();
    GameObject& arm = Child(carousel, "MagicmonCarouselArm");
    spin.magicmonRotationTarget = &arm;
    // The base sits 3 behind the arm's origin, so turning the arm swings it round a circle of
    // radius 3.
    Child(arm, "MagicMon_PointBase", {0, 0, -3});

    // `flag` is a pointer to a BasePontMove member, so each call sets exactly one of the kind
    // flags on its point and leaves the others at their defaults.
    auto point = [&](const char* name, Vector3 local, auto flag) {
        GameObject& p = Child(party, name, local);
        auto& agent = p.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.speed = 9;
        auto& follow = p.AddComponent<BasePontMove>();
        follow.*flag = true;
        return &p;
    };
    // Offsets repeat those of the bases above: golem (-2.5, 0, -2), dog (2, 0, -2), NPC (2.5, 0,
    // 1), and the magicmon's (0, 0, -3) under an unturned arm. The alter point has the offset of
    // Player_BackPoint.
    point("Golem_Point", {-2.5f, 0, -2}, &BasePontMove::isGolemPoint);
    point("MagicMon_Point", {0, 0, -3}, &BasePontMove::isMagicmonPoint);
    point("Dog_Point", {2, 0, -2}, &BasePontMove::isDogPoint);
    point("Alter_Point", {0, 0, -3}, &BasePontMove::isAlterPoint);
    point("NPC_Point", {2.5f, 0, 1}, &BasePontMove::isNPCPoint);
}

// The item is an empty object known by its tag alone, and one template serves all callers.
Prefab HiddenItemPrefab() {
    static const Prefab item = MakePrefab("HideItem", [](GameObject& root) { root.SetTag("HideItem"); });
    return item;
}

}  // namespace vrpg
