/*
 * Makes the templates for the archers and casters. A row of the kinds table feeds BuildRanged,
 * which adds an attack clip and a long-range AI to the common stage enemy body; the clip's event
 * and the AI's bullet are both picked by `lobs`. Templates are made on first request and then
 * shared.
 */
#include "prefabs/ranged_enemies.h"

#include <map>

#include "combat/enemies/enemy_ai_long.h"
#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "prefabs/lob_template.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_loot.h"
#include "skills/projectiles/bullet_enemy_parabola.h"
#include "skills/projectiles/bullet_enemy_straight.h"

namespace vrpg {
namespace {

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}, bool on = true) {
    GameObject* o = parent.engine().NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    o->SetActive(on);
    return *o;
}

// Relies on BuildStageEnemyBody having put an Animation on the body, as it is used without a
// check.
void BuildRanged(GameObject& root, const RangedKind& kind) {
    GameObject& body = BuildStageEnemyBody(root, kind.id, kind.nameIndex, kind.speed);
    // Must agree with the bullet chosen below: a lobbing kind needs both the parabola event and
    // the lobbed shot.
    const char* shot = kind.lobs ? method::kFrameEvent_ParabolaShoot : method::kFrameEvent_StraightShoot;
    auto& ani = *body.GetComponent<Animation>();
    ani.AddClip(MakeClip("Attack01", 1.0f, AnimationWrapMode::Once,
                         {{0.1f, method::kFrameEvent_SFXMonsterAttackSound, {}},
                          {0.3f, method::kFrameEvent_StrongAttackOFinish, {}},
                          {0.5f, shot, {}}}));
    auto& ai = body.AddComponent<EnemyAI_Long>();
    ai.selectMonsterSFX = {0, 1, 2};
    ai.backPoint = &Child(body, "BackPoint");
    ai.attackPoint = &Child(body, "AttackPoint", {0, 1.5f, 0.8f});
    ai.bulletPrefab = kind.lobs ? LobbedShotPrefab() : StraightShotPrefab();
    static const Prefab circle = EffectPrefab("MagicCircle", 1.5f);
    ai.magicCirclePrefab = circle;
}

}  // namespace

const std::vector<RangedKind>& RangedKinds() {
    static const std::vector<RangedKind> kinds = {
        {"GoblinArcher", 7, 5.5f, false}, {"BanditArcher", 11, 5.5f, false}, {"SkeletonArcher", 13, 5, false},
        {"SnowMage", 23, 4.5f, true},     {"OrcShaman", 27, 5, true},        {"DarkMage", 31, 5, true},
    };
    return kinds;
}

// Exact match on the id; an unknown id gives null. The pointer stays valid because the table is
// static.
const RangedKind* FindRangedKind(std::string_view id) {
    for (const RangedKind& k : RangedKinds())
        if (k.id == id) return &k;
    return nullptr;
}

// Cached by id alone, so a second kind with the same id gets the first one's template. The map
// keeps references valid as it grows, and the builder holds its own copy of the kind.
const Prefab& RangedEnemyPrefab(const RangedKind& kind) {
    static std::map<std::string, Prefab> made;
    Prefab& p = made[kind.id];
    if (!p) p = MakePrefab(kind.id, [kind](GameObject& root) { BuildRanged(root, kind); });
    return p;
}

const Prefab& StraightShotPrefab() {
    static const Prefab p = MakePrefab("EnemyArrow", [](GameObject& root) {
        auto& shot = root.AddComponent<Bullet_EnemyStraight>();
        shot.speed = 14;
        shot.stayTime = 2;
        // The attack point is 1.5 above the body's origin, which the centre point's -1.5 cancels.
        shot.bulletMesh = &Child(root, "Body");
        // Hits are measured at ground level below the arrow, which flies at the muzzle's height.
        shot.centerPoint = &Child(root, "CenterPoint", {0, -1.5f, 0});
        shot.hitFx = &Child(root, "HitFx", {}, false);
        shot.missFx = &Child(root, "MissFx", {}, false);
    });
    return p;
}

const Prefab& LobbedShotPrefab() {
    static const Prefab p = MakePrefab(
        "EnemyLob", [](GameObject& root) { BuildLobTemplate<Bullet_EnemyParabola>(root, 7, 0.6f); });
    return p;
}

}  // namespace vrpg
