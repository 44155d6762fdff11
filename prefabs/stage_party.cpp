#include "prefabs/stage_party.h"

#include <string>

#include "combat/health/battle_ally_state.h"
#include "combat/party/attack_state.h"
#include "combat/party/battle_frame_event.h"
#include "combat/party/battle_player.h"
#include "combat/party/equipment_manager.h"
#include "combat/party/find_weapon_position.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stun_effects.h"

namespace vrpg {
namespace {

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* o = parent.engine().NewObject(name, &parent.transform());
    o->transform().localPosition = local;
    return *o;
}

void BuildBody(GameObject& body) {
    body.SetName(kPlayerMeshName);
    auto& ani = body.AddComponent<Animation>();
    using W = AnimationWrapMode;
    for (const char* loop : {"Idle", "Run", "AttackIdle", "Defence"}) ani.AddClip(MakeClip(loop, 1, W::Loop));
    for (const char* swing : {"Attack01", "Attack02", "Attack03"})
        ani.AddClip(MakeClip(swing, 0.5f, W::Once, {{0.25f, "FrameEvent_NormalDamage", {}}}));
    for (int k = 1; k <= 7; ++k) {
        std::string n = std::to_string(k);
        ani.AddClip(MakeClip("Special0" + n, 0.6f, W::Once, {{0.3f, "FrameEvent_SpecialAttack0" + n + "Damage", {}}}));
    }
    ani.AddClip(MakeClip("DefenceHit", 0.4f));
    ani.AddClip(MakeClip("Down", 1, W::Once, {{1, "FrameEvent_DownFinish", {}}}));
    ani.AddClip(MakeClip("Die", 1.5f, W::ClampForever));
    body.AddComponent<BattleFrameEvent>();
    auto& points = body.AddComponent<FindWeaponPosition>();
    points.weaponPosition = &Child(body, "WeaponPoint", {0.4f, 1, 0.2f});
    points.shieldPosition = &Child(body, "ShieldPoint", {-0.4f, 1, 0.2f});
}

}  // namespace

const Prefab& HeroBodyPrefab() {
    static const Prefab p = MakePrefab(kPlayerMeshName, BuildBody);
    return p;
}

GameObject& BuildStageParty(Vector3 at) {
    GameObject* root = NewObject("PlayerAllRoot");
    root->transform().SetPosition(at);
    GameObject& hero = Child(*root, "Player");
    hero.SetTag("Player");
    hero.AddComponent<NavMeshAgent>().SetEnabled(false);
    hero.AddComponent<CapsuleCollider>();
    auto& state = hero.AddComponent<BattleAllyState>();
    state.isPlayer = true;
    state.damageTextPrefab = DamageNumberPrefab();
    Child(hero, "DamageTextPoint", {0, 2, 0});
    Child(hero, "SpeechPosition", {0, 2.6f, 0});
    Child(hero, "Player_SkillAttackPoint", {0, 0, 1.5f});
    Child(hero, "BipRoot", {0, 1, 0}).SetTag("BipRoot");
    auto& player = hero.AddComponent<BattlePlayer>();
    GameObject& slots = Child(hero, "AttackSlots");
    for (int i = 0; i < 3; ++i) player.normalAttackState.push_back(&slots.AddComponent<AttackState>());
    for (int i = 0; i < 5; ++i) player.SpecialAttackState.push_back(&slots.AddComponent<AttackState>());
    GameObject& fxs = Child(hero, "Effects");
    for (const char* name : {"HealingFx", "RecoveryFx", "Trail01", "Trail02", "Trail03", "GuardFx", "LevelUpFx",
                             "StunEndFx"}) {
        GameObject& fx = Child(fxs, name);
        fx.SetActive(false);
        player.playerFxs.push_back(&fx);
    }
    player.levelUpText = &Child(hero, "LevelUpText", {0, 3, 0}).AddComponent<Text>();
    BuildStunBodies(hero);
    GameObject* body = hero.engine().Instantiate(HeroBodyPrefab(), &hero.transform());
    body->transform().localPosition = Vector3::zero();
    return *root;
}

}  // namespace vrpg
