/*
 * Makes the ranked battle's soldier and shot templates on first request and keeps them in static
 * arrays by side and kind. One table row per class supplies the numbers and clip events;
 * BuildSoldier turns a row into a root with health record, brain and agent, and BuildModel adds
 * the animated child. Clip events drive the fighting: the clips name methods to run at set times,
 * and the HexagonFrameEvent beside the Animation holds the launch points, effects and shot
 * templates for them.
 */
#include "prefabs/ranked_soldiers.h"

#include <array>
#include <string>
#include <vector>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "content/tables/row_ids.h"
#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/lob_template.h"
#include "prefabs/stage_loot.h"
#include "ranked/hexagon_frame_event.h"
#include "ranked/hexagon_parabola_shoot.h"
#include "ranked/hexagon_soldiers.h"
#include "ranked/hexagon_stright_shoot.h"

namespace vrpg {
namespace {

using W = AnimationWrapMode;

// What a class's template holds besides the clips every soldier has.
struct SoldierClassInfo {
    // Used only to build object names: "Archer" gives the template "FriendlyArcher" or
    // "UserArcher" and the child "ArcherModel".
    const char* id;
    int nameIndex;
    // The two radii are distances on the field, while the last two are factors around the
    // Worrior's 1.0: the Ogre has 1.4 for damage and 1.6 for HP. Rows are filled by position, so
    // reordering these fields silently changes every class.
    float attackRadius, chaseRadius, attackValue, hpValue;
    std::array<int, 2> goAround;
    // The events of "Attack01", "Skill01" and "Skill02", by time.
    std::vector<AnimationEvent> attack, skill1, skill2;
    // Selects what BuildModel puts into specialFx. It must agree with the row's events, since a
    // shooting event needs the matching shot there.
    enum class Shots { None, Arrows, Bombs, Magic } shots;
};

// Shortens the table rows; the event's third member stays empty.
AnimationEvent At(float time, const char* event) { return {time, event, {}}; }

// The field is about 30 units deep: every soldier's chase reaches across it, so none
// wanders for want of a foe in sight.
const std::array<SoldierClassInfo, kRankedSoldierClasses>& Classes() {
    using S = SoldierClassInfo::Shots;
    // Row order is the class code, so a row must not move. An event's time has to lie inside its
    // clip, which BuildModel makes 1.0 long for Attack01 and Skill02 and 1.2 for Skill01. Where an
    // effect and its damage share a time, such as 0.6 in the Worrior's first skill, the effect is
    // listed first. The table is static because templates keep references to its rows.
    static const std::array<SoldierClassInfo, kRankedSoldierClasses> classes{{
        {"Worrior",
         desc::kWarriorName,
         2.5f,
         40,
         1.0f,
         1.0f,
         {5, 9},
         {At(0.5f, method::kFrameEvent_NormalAttackDamage)},
         {At(0.1f, method::kFrameEvent_AuraFxOn), At(0.6f, method::kFrameEvent_SpecialFxIndex00),
          At(0.6f, method::kFrameEvent_StrongAttackDamage)},
         {At(0.6f, method::kFrameEvent_WideAttackDamage)},
         S::None},
        {"Archer",
         desc::kArcherName,
         12,
         40,
         0.8f,
         0.7f,
         {4, 8},
         {At(0.5f, method::kFrameEvent_ArcherShoot)},
         {At(0.1f, method::kFrameEvent_AuraFxOn), At(0.6f, method::kFrameEvent_ArcherMultiShoot)},
         {At(0.3f, method::kFrameEvent_ArcherShoot), At(0.7f, method::kFrameEvent_ArcherShoot)},
         S::Arrows},
        {"Bomber",
         desc::kBomberName,
         10,
         40,
         0.9f,
         0.8f,
         {4, 8},
         {At(0.5f, method::kFrameEvent_SmallBombShoot)},
         {At(0.1f, method::kFrameEvent_AuraFxOn), At(0.7f, method::kFrameEvent_BigBombShoot)},
         {At(0.3f, method::kFrameEvent_SmallBombShoot), At(0.7f, method::kFrameEvent_SmallBombShoot)},
         S::Bombs},
        {"Ogre",
         desc::kOgreName,
         3,
         40,
         1.4f,
         1.6f,
         {6, 10},
         {At(0.6f, method::kFrameEvent_NormalAttackDamage)},
         {At(0.1f, method::kFrameEvent_AuraFxOn), At(0.7f, method::kFrameEvent_SpecialFxIndex00),
          At(0.7f, method::kFrameEvent_WideStrongAttackDamage)},
         {At(0.6f, method::kFrameEvent_SpecialFxIndex01), At(0.6f, method::kFrameEvent_StrongAttackDamage)},
         S::None},
        {"Wizard",
         desc::kWizardName,
         10,
         40,
         0.7f,
         0.7f,
         {4, 8},
         {At(0.5f, method::kFrameEvent_MagicBallShoot)},
         {At(0.1f, method::kFrameEvent_AuraFxOn), At(0.7f, method::kFrameEvent_MagicHealingShoot)},
         {At(0.4f, method::kFrameEvent_MagicBallShoot), At(0.8f, method::kFrameEvent_MagicBallShoot)},
         S::Magic},
    }};
    return classes;
}

// Creates an object under `parent` at a local position. Passing `on` as false makes it start
// hidden, as the aura and the shots' hit and miss effects do.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}, bool on = true) {
    GameObject* o = parent.engine().NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    o->SetActive(on);
    return *o;
}

// Adds the visible child with its clips and event receiver. Every class uses the same clip names,
// so the brain can play "Attack01" or "Skill01" without knowing the class; only the events differ.
void BuildModel(GameObject& root, const SoldierClassInfo& c, bool friendly) {
    GameObject& model = Child(root, std::string(c.id) + "Model");
    auto& ani = model.AddComponent<Animation>();
    ani.AddClip(MakeClip("Idle", 1, W::Loop));
    ani.AddClip(MakeClip("Run", 1, W::Loop));
    ani.AddClip(MakeClip("Hit", 0.4f));
    // ClampForever holds the last pose, so the body does not spring back after the fall. DieResult
    // comes at 0.9, just before the clip's end.
    ani.AddClip(MakeClip("Die", 1.0f, W::ClampForever, {At(0.9f, method::kFrameEvent_DieResult)}));
    ani.AddClip(MakeClip("Attack01", 1.0f, W::Once, c.attack));
    ani.AddClip(MakeClip("Skill01", 1.2f, W::Once, c.skill1));
    ani.AddClip(MakeClip("Skill02", 1.0f, W::Once, c.skill2));

    auto& events = model.AddComponent<HexagonFrameEvent>();
    events.isFriendly = friendly;
    // The receiver sits on the model, while the health record, brain and tag are on the root, so
    // it needs this way back.
    events.rootObject = &root;
    events.auraFx = &Child(model, "AuraFx", {0, 1, 0}, false);
    static const Prefab die = EffectPrefab("SoldierDieFx", 1.5f);
    events.DieFx = die;
    // Three launch points: straight ahead and a little to each side (the multi-shot).
    events.attackPoints.push_back(&Child(model, "AttackPoint0", {0, 1.2f, 0.8f}));
    events.attackPoints.push_back(&Child(model, "AttackPoint1", {0.5f, 1.2f, 0.7f}));
    events.attackPoints.push_back(&Child(model, "AttackPoint2", {-0.5f, 1.2f, 0.7f}));
    // The side points turn 12 degrees outward, so shots sent along their forward axes fan out: ten
    // units on, a side shot is about 2.6 from the middle line, 0.5 of it from the point's own
    // offset.
    events.attackPoints[1]->transform().SetLocalRotation(Quaternion::Euler(0, 12, 0));
    events.attackPoints[2]->transform().SetLocalRotation(Quaternion::Euler(0, -12, 0));
    using S = SoldierClassInfo::Shots;
    // The order inside specialFx matters, because it is read by index: the small bomb or magic
    // ball comes first, the big bomb or healing shot second. Shots are chosen by side, as each
    // template carries isFriendly.
    switch (c.shots) {
        case S::Arrows:
            events.specialFx = {RankedArrowPrefab(friendly)};
            break;
        case S::Bombs:
            events.specialFx = {RankedLobPrefab(friendly, RankedLob::SmallBomb),
                                RankedLobPrefab(friendly, RankedLob::BigBomb)};
            break;
        case S::Magic:
            events.specialFx = {RankedLobPrefab(friendly, RankedLob::MagicBall),
                                RankedLobPrefab(friendly, RankedLob::Healing)};
            break;
        case S::None: {
            // Static, so all melee soldiers of both sides share these two templates; the effects
            // carry no side.
            static const Prefab slash = EffectPrefab("SoldierSlashFx", 1.0f);
            static const Prefab quake = EffectPrefab("SoldierQuakeFx", 1.5f);
            events.specialFx = {slash, quake};
            break;
        }
    }
}

// Assembles one soldier. The sides differ in their health record and brain class, while radii,
// damage and skill names go through the common SoldierBrain pointer afterwards.
void BuildSoldier(GameObject& root, const SoldierClassInfo& c, bool friendly) {
    root.SetTag(friendly ? "Friendly" : "Enemy");
    root.AddComponent<NavMeshAgent>().speed = SoldierBrain::kRunSpeed;
    NewObject("DamageTextPoint", &root.transform())->transform().SetLocalPosition({0, 2, 0});
    BuildNamePlate(root);
    SoldierBrain* brain = nullptr;
    if (friendly) {
        auto& record = root.AddComponent<BattleAllyState>();
        record.isHexagonBattle = true;
        static const Prefab number = DamageNumberPrefab(true);
        record.damageTextPrefab = number;
        auto& own = root.AddComponent<HexagonFriendlyBattleProcess>();
        // On this side the HP factor and name belong to the brain; on the other side they belong
        // to the EnemyDieResult record. A change to either value has to be made in both branches.
        own.hpValue = c.hpValue;
        own.nameIndex = c.nameIndex;
        brain = &own;
    } else {
        auto& record = root.AddComponent<EnemyDieResult>();
        record.isHexagonBattleCharacter = true;
        record.hpValue = c.hpValue;
        record.nameIndex = c.nameIndex;
        static const Prefab number = DamageNumberPrefab(false);
        record.damageTextPrefab = number;
        brain = &root.AddComponent<HexagonEnemisBattleProcess>();
    }
    brain->attackRadius = c.attackRadius;
    brain->chaseRadius = c.chaseRadius;
    brain->attackValue = c.attackValue;
    brain->goAroundCountRandomLimit = c.goAround;
    // These names must match the clips BuildModel adds, and both skills exist for every class.
    brain->specialAttackName = {"Skill01", "Skill02"};
    BuildModel(root, c, friendly);
}

// Gives the prefix for object names only. The opponent's soldiers are named "User..." but tagged
// "Enemy", so look them up by tag.
const char* Side(bool friendly) { return friendly ? "Friendly" : "User"; }

}  // namespace

// Returns a reference into a static array, so it stays valid for the whole run. A friendly Ogre,
// class 3, is kept at made[1][3] and named "FriendlyOgre".
const Prefab& RankedSoldierPrefab(bool friendly, int soldierClass) {
    static std::array<std::array<Prefab, kRankedSoldierClasses>, 2> made;
    static const Prefab none;
    // The check comes before the cast to size_t, which would turn -1 into a huge index.
    if (soldierClass < 0 || soldierClass >= kRankedSoldierClasses) return none;
    Prefab& p = made[friendly ? 1 : 0][static_cast<size_t>(soldierClass)];
    if (!p) {
        const SoldierClassInfo& c = Classes()[static_cast<size_t>(soldierClass)];
        // The row is captured by reference, which works because Classes() keeps its table in
        // static storage and a builder may run long after this call.
        p = MakePrefab(std::string(Side(friendly)) + c.id,
                       [&c, friendly](GameObject& root) { BuildSoldier(root, c, friendly); });
    }
    return p;
}

// One arrow template per side, made on first use. The side is part of the template, so a launched
// arrow needs no further setting to know whose it is.
const Prefab& RankedArrowPrefab(bool friendly) {
    static std::array<Prefab, 2> made;
    Prefab& p = made[friendly ? 1 : 0];
    if (!p)
        p = MakePrefab(std::string(Side(friendly)) + "Arrow", [friendly](GameObject& root) {
            auto& shot = root.AddComponent<HexagonStrightShoot>();
            shot.shot.isFriendly = friendly;
            shot.shot.attackValue = 0.8f;
            // A speed of 18 over a stay time of 1.5 gives a reach of 27, well past the Archer's
            // attack radius of 12.
            shot.speed = 18;
            shot.stayTime = 1.5f;
            shot.bulletMesh = &Child(root, "Body");
            // Hits are measured at the ground below the arrow, which flies at the bow's height.
            shot.centerPoint = &Child(root, "CenterPoint", {0, -1.2f, 0});
            shot.hitFx = &Child(root, "HitFx", {}, false);
            shot.missFx = &Child(root, "MissFx", {}, false);
        });
    return p;
}

// One template per side and kind. All four kinds share the same lob settings and differ only in
// name, damage factor and two flags.
const Prefab& RankedLobPrefab(bool friendly, RankedLob kind) {
    static std::array<std::array<Prefab, 4>, 2> made;
    Prefab& p = made[friendly ? 1 : 0][static_cast<size_t>(kind)];
    if (p) return p;
    // Follows the order of RankedLob, as the enum value is the index. A new kind needs a name here
    // and a larger `made`.
    static constexpr const char* kNames[] = {"SmallBomb", "BigBomb", "MagicBall", "HealingShot"};
    p = MakePrefab(std::string(Side(friendly)) + kNames[static_cast<size_t>(kind)],
                   [friendly, kind](GameObject& root) {
                       auto& shot = BuildLobTemplate<HexagonParabolaShoot>(root, 6, 0.6f);
                       shot.shot.isFriendly = friendly;
                       shot.shot.attackValue = kind == RankedLob::BigBomb ? 1.2f : 0.9f;
                       // The big bomb and the healing shot both set isKeep, but only the healing
                       // shot also sets isHealing. Small bombs and magic balls leave both flags
                       // false.
                       shot.isKeep = kind == RankedLob::BigBomb || kind == RankedLob::Healing;
                       shot.isHealing = kind == RankedLob::Healing;
                   });
    return p;
}

}  // namespace vrpg
