/*
 * Assembles the hero, the enemy fighters and their damage numbers out of engine objects, with clip
 * events that name the combat methods to call. The hero is a root for agent, health and attack
 * slots, with the visible body as a child, so the same body builder also serves for other models.
 * An enemy is built in two stages: a common body under the spawn anchor, then the brain and attack
 * clip of its kind. Damage number templates are made first and handed to both sides.
 */
#include "prefabs/battle_fighters.h"

#include <string>

#include "combat/enemies/enemy_ai_melee.h"
#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/enemy_hud.h"
#include "combat/party/attack_state.h"
#include "combat/party/battle_frame_event.h"
#include "combat/party/battle_player.h"
#include "core/equipment/equipment_manager.h"
#include "core/equipment/find_weapon_position.h"
#include "core/scene/delete_object.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"

namespace vrpg {

namespace {

using W = AnimationWrapMode;

// Makes a child object that holds one component and returns the component, not the object.
template <class T>
T& Child(GameObject& parent, const std::string& name) {
    return NewObject(name, &parent.transform())->AddComponent<T>();
}

ClipRef Clip(std::string name, float length, W mode = W::Once, std::vector<AnimationEvent> events = {}) {
    return MakeClip(std::move(name), length, mode, std::move(events));
}

}  // namespace

Prefab DamageNumberPrefab(bool isPlayer) {
    // `isPlayer` is captured by value, so the builder stays valid even when it runs after this
    // function has returned.
    return MakePrefab(isPlayer ? "PlayerDamageText" : "EnemyDamageText", [isPlayer](GameObject& root) {
        auto& number = root.AddComponent<DamageTextProcess>();
        number.tMesh = &root.AddComponent<TextMesh>();
        number.isPlayer = isPlayer;
        number.arc.speed = 2;
        root.AddComponent<DeleteObject>().deleteTime = 2;
    });
}

void BuildBattleHeroBody(GameObject& body) {
    // Sets the name here as well, since a body passed in by another caller may carry a different
    // one.
    body.SetName(kPlayerMeshName);
    auto& ani = body.AddComponent<Animation>();
    // These four loop; the clips below play once, so their events fire once per play.
    for (const char* loop : {"Idle", "Run", "AttackIdle", "Defence"}) ani.AddClip(Clip(loop, 1, W::Loop));
    // The hit lands halfway through the swing, at 0.25 s of 0.5 s. Shortening a clip below its
    // event time would leave the event outside the clip.
    for (const char* swing : {"Attack01", "Attack02", "Attack03"})
        ani.AddClip(Clip(swing, 0.5f, W::Once, {{0.25f, method::kFrameEvent_NormalDamage, {}}}));
    // The clips count from 1 and the event table from 0: "Special01" takes entry 0, "Special07"
    // entry 6.
    for (int k = 1; k <= 7; ++k) {
        std::string digit = std::to_string(k);
        ani.AddClip(
            Clip("Special0" + digit, 0.6f, W::Once, {{0.3f, method::kSpecialAttackDamageEvents[k - 1], {}}}));
    }
    ani.AddClip(Clip("DefenceHit", 0.4f));
    // The event sits on the very end of the clip, so the two times have to be changed together.
    ani.AddClip(Clip("Down", 1, W::Once, {{1, method::kFrameEvent_DownFinish, {}}}));
    // ClampForever holds the last pose, so the fallen hero doesn't return to the first frame.
    ani.AddClip(Clip("Die", 1.5f, W::ClampForever));
    body.AddComponent<BattleFrameEvent>();
    // The points hang on the body rather than on the hero, so each body brings its own: weapon at
    // +0.45, shield at -0.45 on the x axis.
    auto& points = body.AddComponent<FindWeaponPosition>();
    points.weaponPosition = NewObject("WeaponPoint", &body.transform());
    points.weaponPosition->transform().SetLocalPosition({0.45f, 1.0f, 0.1f});
    points.shieldPosition = NewObject("ShieldPoint", &body.transform());
    points.shieldPosition->transform().SetLocalPosition({-0.45f, 1.0f, 0.1f});
}

void BuildBattleHero(GameObject& hero, const Prefab& damageNumber) {
    hero.SetTag(kPlayerTag);
    hero.AddComponent<NavMeshAgent>();
    auto& state = hero.AddComponent<BattleAllyState>();
    state.isPlayer = true;
    state.damageTextPrefab = damageNumber;
    NewObject("DamageTextPoint", &hero.transform())->transform().SetLocalPosition({0, 2, 0});
    NewObject("Player_SkillAttackPoint", &hero.transform())->transform().SetLocalPosition({0, 0, 1.5f});
    auto& player = hero.AddComponent<BattlePlayer>();
    GameObject* slots = NewObject("AttackSlots", &hero.transform());
    // All eight slots are components of one object, so only these two lists tell normal slots from
    // special ones. The order of insertion is the slot's index.
    for (int i = 0; i < 3; ++i) player.normalAttackState.push_back(&slots->AddComponent<AttackState>());
    for (int i = 0; i < 5; ++i) player.SpecialAttackState.push_back(&slots->AddComponent<AttackState>());
    for (int i = 0; i < 8; ++i) {
        GameObject* fx = NewObject("PlayerFx" + std::to_string(i), &hero.transform());
        // Effects start hidden and are reached by their index in `playerFxs`.
        fx->SetActive(false);
        player.playerFxs.push_back(fx);
    }
    player.levelUpText = &Child<Text>(hero, "LevelUpText");

    GameObject* body = NewObject(kPlayerMeshName, &hero.transform());
    BuildBattleHeroBody(*body);
}

// Returns the child tagged as the enemy, not the anchor; a brain added to the anchor would miss
// the agent and the animation, which are on the child.
GameObject& BuildEnemyBody(GameObject& anchor, const Prefab& damageNumber) {
    GameObject* enemy = NewObject("Enemy", &anchor.transform());
    enemy->SetTag(kEnemyTag);
    enemy->AddComponent<NavMeshAgent>().speed = 6;
    auto& ani = enemy->AddComponent<Animation>();
    ani.AddClip(Clip("Idle", 1, W::Loop));
    ani.AddClip(Clip("Run", 1, W::Loop));
    ani.AddClip(Clip("Hit", 0.4f));
    // The avoid event falls at the clip's end, 0.8 s, so a new length needs a new event time.
    ani.AddClip(Clip("BackJump", 0.8f, W::Once, {{0.8f, method::kFrameEvent_AvoidFinish, {}}}));
    // The result event fires 0.1 s before the clip ends, after which the last pose is held.
    ani.AddClip(Clip("Die", 1.0f, W::ClampForever, {{0.9f, method::kFrameEvent_Result, {}}}));
    enemy->AddComponent<EnemyDieResult>().damageTextPrefab = damageNumber;
    // A body for the party's touching skill objects (the knife ring) to touch.
    auto& body = enemy->AddComponent<CapsuleCollider>();
    // Centred at height 1 with height 2, the capsule reaches from the ground to the damage point
    // at y 2.
    body.radius = 0.5f;
    body.height = 2;
    body.center = {0, 1, 0};
    NewObject("DamageTextPoint", &enemy->transform())->transform().SetLocalPosition({0, 2, 0});
    BuildNamePlate(*enemy);
    return *enemy;
}

void BuildNamePlate(GameObject& fighter) {
    GameObject* plate = NewObject("EnemyHUD_Root", &fighter.transform());
    auto& hud = plate->AddComponent<EnemyHUD>();
    // The order is the element index the plate looks up and isn't numeric; sorting the names would
    // swap the first two marks.
    hud.propertyImages = {"element2", "element1", "element3"};
    hud.baseImage = &Child<Image>(*plate, "Element");
    hud.hpGauge = &Child<Image>(*plate, "Hp");
    hud.nameText = &Child<Text>(*plate, "Name");
}

Prefab MeleeEnemyPrefab(const Prefab& damageNumber) {
    // The damage template is captured by value for the same reason as `isPlayer` above.
    return MakePrefab("MeleeEnemy", [damageNumber](GameObject& anchor) {
        GameObject& enemy = BuildEnemyBody(anchor, damageNumber);
        // Needs the Animation that BuildEnemyBody has just added, as the pointer is used
        // unchecked. One clip carries the whole attack: sound at 0.1 s, the strong attack event at
        // 0.3 s, damage at 0.5 s.
        enemy.GetComponent<Animation>()->AddClip(Clip("Attack01", 1.0f, W::Once,
                                                      {{0.1f, method::kFrameEvent_SFXMonsterAttackSound, {}},
                                                       {0.3f, method::kFrameEvent_StrongAttackOFinish, {}},
                                                       {0.5f, method::kFrameEvent_Damage, {}}}));
        auto& ai = enemy.AddComponent<EnemyAI_Melee>();
        // The chase radius has to stay above the attack radius, or there would be no distance at
        // which the enemy closes in.
        ai.chaseRadius = 12;
        ai.attackRadius = 2.5f;
        ai.selectMonsterSFX = {0, 1, 2};
        ai.backPoint = NewObject("BackPoint", &enemy.transform());
    });
}

}  // namespace vrpg
