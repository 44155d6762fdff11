/*
 * Sets up the golems' battle skills from two sides that must agree: the animation events a skill
 * state fires, and the numbered skillFxs slots that hold what those events use. GolemSkillEvents
 * picks the events for a kind and state, while AddGolemSkillTemplates fills the slots on one
 * golem's brain. Some events carry their slot number as an argument, so both functions take it
 * from the same constants. The skill templates are function-local statics, made on first use and
 * shared by later callers.
 */
#include <string>

#include "combat/party/battle_golem.h"
#include "core/scene/method_names.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "prefabs/ally_skills.h"
#include "prefabs/party_allies.h"
#include "prefabs/prefab_parts.h"
#include "prefabs/stage_loot.h"
#include "skills/golem/fire_golem_fire_ball.h"
#include "skills/golem/ice_golem_ice_attack.h"
#include "skills/golem/ice_golem_ice_knife.h"
#include "skills/golem/iron_golem_bomb_sphere.h"
#include "skills/golem/iron_golem_roket.h"
#include "skills/golem/tree_golem_healing_ball.h"
#include "skills/golem/tree_golem_posion_area.h"

namespace vrpg {

namespace {

using prefab_parts::Child;

// Kind 3 has no constant because it has no skill objects of its own: it falls to the default
// branches below and gets the jump strikes.
constexpr int kTreeGolem = 1, kFireGolem = 2, kIceGolem = 4, kIronGolem = 5;
// Where each kind keeps its own objects in the list; the ice golem's events look at 5 and 6,
// the rocket at 0 and the bomb at 1.
constexpr int kRocketFx = 0, kBombFx = 1, kHealingBallFx = 3, kPoisonAreaFx = 4, kFireBallFx = 3,
              kIceAttackPoint = 3, kIceAttackFx = 5, kKnifeRingFx = 6;
// Passed as the argument of the rocket event, where other kinds pass a slot number; the rocket's
// slot is fixed instead.
constexpr float kRocketScatter = 4;

Prefab HealingBallPrefab() {
    static const Prefab ball = MakePrefab("TreeGolemHealingBall", [](GameObject& root) {
        auto& agent = root.AddComponent<NavMeshAgent>();
        // The agent is switched off in the template, so a new ball does not steer over the mesh
        // until something enables it. Its speed is set here all the same and is kept for that
        // moment.
        agent.SetEnabled(false);
        agent.speed = 6;
        root.AddComponent<TreeGolem_HealingBall>();
    });
    return ball;
}

Prefab PoisonAreaPrefab() {
    static const Prefab area = MakePrefab("TreeGolemPoisonArea", [](GameObject& root) {
        auto& poison = root.AddComponent<TreeGolem_PosionArea>();
        // The reach belongs to the area itself, while the two child objects are its visible parts:
        // one for the area in force and one for its fading.
        poison.attackRange = 4;
        poison.meshFx = &Child(root, "PoisonMesh");
        poison.delFx = &Child(root, "PoisonFade", {}, false);
    });
    return area;
}

Prefab IceAttackPrefab() {
    static const Prefab blast =
        MakePrefab("IceGolemIceAttack", [](GameObject& root) { root.AddComponent<IceGolem_IceAttack>(); });
    return blast;
}

// Six knives round the golem; the ring spins on its own.
Prefab KnifeRingPrefab() {
    static const Prefab ring = MakePrefab("IceGolemKnifeRing", [](GameObject& root) {
        // The ring's shape is given as one brace list, in the order BuildKnifeRing's settings
        // declare; the same helper builds the icemon's ring with other numbers.
        prefab_parts::BuildKnifeRing<IceGolem_IceKnife>(root, {"IceGolem", 6, 2.5f, 0.6f, 180});
    });
    return ring;
}

// A lobbed golem object: the arc markers beside the moving body, which carries the component.
template <class Shot>
Shot& LobbedBody(GameObject& root, float speed) {
    // The markers are siblings of the body, not children, so they stay where they are put while
    // the body flies between them. Parented to the body, they would be carried along and the arc
    // would have no fixed ends.
    GameObject& start = Child(root, "StartPoint");
    GameObject& dest = Child(root, "DestPoint");
    GameObject& body = Child(root, "Shot");
    auto& shot = body.AddComponent<Shot>();
    shot.arc.speed = speed;
    shot.startPoint = &start;
    shot.destPoint = &dest;
    shot.bulletMesh = &Child(body, "Body");
    shot.groundFx = &Child(body, "GroundFx", {}, false);
    return shot;
}

Prefab FireBallPrefab() {
    static const Prefab ball = MakePrefab("FireGolemFireBall", [](GameObject& root) {
        // LobbedBody returns the shot component rather than the root, so what differs between the
        // lobbed kinds, such as damage, is set on its result.
        LobbedBody<FireGolem_FireBall>(root, 1.4f).damageValue = 2;
    });
    return ball;
}

Prefab RocketPrefab() {
    static const Prefab rocket = MakePrefab("IronGolemRocket", [](GameObject& root) {
        auto& shot = LobbedBody<IronGolem_Roket>(root, 1.6f);
        shot.damageValue = 1;
        shot.rotationSpeed = 540;
    });
    return rocket;
}

Prefab BombPrefab() {
    static const Prefab bomb = MakePrefab("IronGolemBomb", [](GameObject& root) {
        auto& agent = root.AddComponent<NavMeshAgent>();
        // Off in the template like the healing ball's agent, so a fresh bomb does not move by
        // navigation before it is enabled.
        agent.SetEnabled(false);
        agent.speed = 5;
        auto& touch = root.AddComponent<SphereCollider>();
        // A trigger reports contact without pushing, so the bomb can notice what it touches and
        // still pass through it.
        touch.isTrigger = true;
        touch.radius = 1;
        auto& sphere = root.AddComponent<IronGolem_BombSphere>();
        sphere.bulletMesh = &Child(root, "Body");
        sphere.deleteFx = EffectPrefab("BombPuffFx", 1);
        sphere.hitFx = EffectPrefab("BombHitFx", 0.5f);
    });
    return bomb;
}

}  // namespace

// States 3 to 5 are settled first because they hardly depend on the kind; what is left is read as
// the first skill for state 1 and the second for anything else. For example, kind 2 with state 1
// fires the fire ball from slot 3, but with state 2 it leaves the switch and gets the double jump
// strike.
std::vector<AnimationEvent> GolemSkillEvents(int kind, int state) {
    // The first two skill states are the kind's own objects where it has them, else a jump
    // and a double jump strike; then crazy mode, the alter and giant mode for every kind.
    switch (state) {
        case 3:
            return {{0.7f, method::kFrameEvent_CrazyMode, {}}};
        case 4:
            // The iron golem keeps its bomb where the others keep their alter.
            if (kind == kIronGolem) return {{0.7f, method::kFrameEvent_DoubleJumpAttackDamage, {}}};
            return {{0.7f, method::kFrameEvent_SpawnAlter, {}}};
        case 5:
            return {{0.7f, method::kFrameEvent_BigGolem, {}}};
        default:
            break;
    }
    const bool first = state == 1;
    switch (kind) {
        case kTreeGolem:
            return {first ? AnimationEvent{0.7f, method::kFrameEvent_RecoveryBall, MethodArg{kHealingBallFx}}
                          : AnimationEvent{0.7f, method::kFrameEvent_SingleSkill, MethodArg{kPoisonAreaFx}}};
        case kFireGolem:
            if (first) return {{0.7f, method::kFrameEvent_ParabolaSkill, MethodArg{kFireBallFx}}};
            break;
        case kIceGolem:
            // The argument here is the slot of the aiming point, an object on the golem, not of
            // the blast prefab, which sits in slot 5.
            return {first ? AnimationEvent{0.7f, method::kFrameEvent_IceAttack, MethodArg{kIceAttackPoint}}
                          : AnimationEvent{0.7f, method::kFrameEvent_IceKnife, {}}};
        case kIronGolem:
            // Three events in one clip launch three rockets, at 0.5, 0.7 and 0.9, with the same
            // scatter.
            if (first)
                return {{0.5f, method::kFrameEvent_RoketAttack, MethodArg{kRocketScatter}},
                        {0.7f, method::kFrameEvent_RoketAttack, MethodArg{kRocketScatter}},
                        {0.9f, method::kFrameEvent_RoketAttack, MethodArg{kRocketScatter}}};
            return {{0.7f, method::kFrameEvent_BombSphere, {}}};
        default:
            break;
    }
    return {first ? AnimationEvent{0.7f, method::kFrameEvent_JumpAttackDamage, {}}
                  : AnimationEvent{0.7f, method::kFrameEvent_DoubleJumpAttackDamage, {}}};
}

// Gathers the seven skill templates made above, making those not yet used. The order follows
// neither kinds nor slots, so a slot constant must not be used as an index here.
std::vector<Prefab> GolemSkillObjectPrefabs() {
    return {HealingBallPrefab(), PoisonAreaPrefab(), FireBallPrefab(), IceAttackPrefab(),
            KnifeRingPrefab(),   BombPrefab(),       RocketPrefab()};
}

// Fills the slots the events of this kind refer to, plus slots 1 and 2, which are set for every
// kind. Slot 3 means a healing ball, a fire ball or an aiming point depending on the kind; that
// works because a golem has one kind. Child adds objects under the golem, so a second call on the
// same golem would add them again.
void AddGolemSkillTemplates(BattleGolem& brain, GameObject& golem, int kind) {
    // Must come before the indexing below. Seven slots cover the highest constant, kKnifeRingFx at
    // 6; a higher slot needs a larger size here.
    brain.skillFxs.resize(7);
    brain.skillFxs[kBombFx].prefab = kind == kIronGolem ? BombPrefab() : GolemPrefab(kind, true);
    brain.skillFxs[2].prefab = EffectPrefab("AlterSpawnFx", 1.5f);
    // Slot 2 uses both halves of an entry: a prefab to copy and an object that already lives on
    // the golem.
    brain.skillFxs[2].object = &Child(golem, "CrazyAura", {}, false);
    switch (kind) {
        case kTreeGolem:
            brain.skillFxs[kHealingBallFx].prefab = HealingBallPrefab();
            brain.skillFxs[kPoisonAreaFx].prefab = PoisonAreaPrefab();
            break;
        case kFireGolem:
            brain.skillFxs[kFireBallFx].prefab = FireBallPrefab();
            break;
        case kIceGolem:
            // Placed three units along the golem's local z axis, so the point turns with the
            // golem.
            brain.skillFxs[kIceAttackPoint].object = &Child(golem, "IceAttackPoint", {0, 0, 3});
            brain.skillFxs[kIceAttackFx].prefab = IceAttackPrefab();
            brain.skillFxs[kKnifeRingFx].prefab = KnifeRingPrefab();
            break;
        case kIronGolem:
            // Slot 0 alone is left for this kind, since its bomb already went into slot 1 above.
            brain.skillFxs[kRocketFx].prefab = RocketPrefab();
            break;
        default:
            break;
    }
}

}  // namespace vrpg
