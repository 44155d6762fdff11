/*
 * Builds the boss templates together with the skill and warning objects they refer to. A boss is
 * put together in a fixed order: the shared stage enemy body, its flags on EnemyDieResult, then
 * BossBrain for the AI, its points and the first two blows, and last the clips and bulletSkills
 * that set the kinds apart. In play, control comes from the clips: their timed events name handler
 * methods, so the timing of an attack is set here and its effect in the handler. The templates
 * live in function-local statics, made on first request and shared from then on.
 */
#include "prefabs/boss_enemies.h"

#include <map>

#include "combat/enemies/enemy_ai_boss.h"
#include "combat/enemies/warning_area_process.h"
#include "combat/health/enemy_die_result.h"
#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "prefabs/ranged_enemies.h"
#include "prefabs/stage_enemies.h"
#include "skills/projectiles/bullet_point_rotation.h"
#include "skills/projectiles/enemy_skill_damage_to_player.h"
#include "skills/projectiles/enemy_skill_parabola_to_player.h"
#include "skills/projectiles/enemy_skill_straight_to_player.h"

namespace vrpg {
namespace {

using W = AnimationWrapMode;

// Goes through the parent's own engine, and the position is relative to the parent. With the
// defaults the child sits at the parent's origin and is active; on = false gives a part that stays
// hidden until something switches it on.
GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}, bool on = true) {
    GameObject* o = parent.engine().NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    o->SetActive(on);
    return *o;
}

// The name row right after those of BossKinds(), which run from 36 to 44.
constexpr int kFinalBossName = 45;

// What every boss brain carries: radii, points under the body, and its two normal blows.
EnemyAI_Boss& BossBrain(GameObject& root, GameObject& body) {
    // The body must already carry an Animation, because the result is dereferenced at once.
    auto& ani = *body.GetComponent<Animation>();
    // The sound comes at 0.2 s and the damage at 0.6 s, halfway through the 1.2 s clip. Moving the
    // damage event shifts the moment of the hit without changing the clip's length.
    ani.AddClip(MakeClip("Attack01", 1.2f, W::Once,
                         {ClipEvent(0.2f, method::kFrameEvent_SFXMonsterAttackSound01),
                          ClipEvent(0.6f, method::kFrameEvent_NormalDamage)}));
    ani.AddClip(MakeClip("Attack02", 1.2f, W::Once,
                         {ClipEvent(0.2f, method::kFrameEvent_SFXMonsterAttackSound02),
                          ClipEvent(0.7f, method::kFrameEvent_NormalDamage)}));
    auto& ai = body.AddComponent<EnemyAI_Boss>();
    ai.selectMonsterSFX = {0, 1, 2, 3, 4, 5, 6};
    ai.chaseRadius = 16;
    ai.attackRadius = 3;
    ai.addAttackRadius = 2;
    ai.backPoint = &Child(body, "BackPoint");
    ai.attackPoint = &Child(body, "AttackPoint", {0, 1.5f, 5});
    // Hangs under the body so that the points travel and turn with it. BuildBoss looks this object
    // up by its exact name.
    GameObject& points = Child(body, "SkillPoints");
    // The number in each name is the list's size before the push, so the points become
    // SkillPoint0, SkillPoint1 and SkillPoint2 at x = -4, 0 and 4, and the name matches the list
    // index.
    for (Vector3 at : {Vector3{-4, 0, 3}, Vector3{0, 0, 5}, Vector3{4, 0, 3}})
        ai.bulletPoints.push_back(&Child(points, "SkillPoint" + std::to_string(ai.bulletPoints.size()), at));
    ai.randomPoint = &Child(root, "RandomPoint");  // beside the body: it must not move with it
    ai.warningAreas = {WarningCirclePrefab(), WarningLinePrefab()};
    return ai;
}

void BuildBoss(GameObject& root, const BossKind& kind) {
    // This body has to bring both an EnemyDieResult and an Animation; both are fetched from it and
    // dereferenced below.
    GameObject& body = BuildStageEnemyBody(root, kind.id, kind.nameIndex, kind.speed);
    auto& record = *body.GetComponent<EnemyDieResult>();
    // For these kinds exactly one of the two flags is true. isBoss also decides at the end whether
    // the dash clip is added.
    record.isBoss = !kind.isMiddleBoss;
    record.isMiddleBoss = kind.isMiddleBoss;
    record.isMultiAttackArea = kind.isMultiAttackArea;
    record.stunType = kind.stunType;
    record.stunSpecialType02 = kind.stunSpecialType02;
    record.stunSpecialType03 = kind.stunSpecialType03;
    record.stunSpecialType04 = kind.stunSpecialType04;
    // Must run before the clips are chosen: it creates the AI that receives bulletSkills and the
    // SkillPoints object that the multi-attack branch looks up.
    EnemyAI_Boss& ai = BossBrain(root, body);
    auto& ani = *body.GetComponent<Animation>();
    if (kind.isMultiAttackArea) {
        // The area skill lobs onto the three skill points, which spin while no skill is ready.
        ani.AddClip(MakeClip("Attack03", 2.0f, W::Once,
                             {ClipEvent(0.3f, method::kFrameEvent_SFXMonsterAttackSound03),
                              ClipEvent(1.2f, method::kFrameEvent_MultiAttack, 0),
                              ClipEvent(1.2f, method::kFrameEvent_MultiAttack, 1),
                              ClipEvent(1.2f, method::kFrameEvent_MultiAttack, 2)}));
        // Slot 0 holds the lob and slot 1 the damage area. The other branch puts the damage area
        // in both slots, so the list has two entries either way.
        ai.bulletSkills = {BossLobPrefab(), BossDamageAreaPrefab()};
        auto& spin = body.transform().Find("SkillPoints")->gameObject().AddComponent<BulletPointRotation>();
        spin.speed = 1;
        spin.eBoss = &ai;
    } else {
        ani.AddClip(MakeClip("Attack03", 2.0f, W::Once,
                             {ClipEvent(0.3f, method::kFrameEvent_SFXMonsterAttackSound03),
                              ClipEvent(1.2f, method::kFrameEvent_Attack03Damage)}));
        ai.bulletSkills = {BossDamageAreaPrefab(), BossDamageAreaPrefab()};
    }
    // Middle bosses get no Attack04. For the others the dash runs from 0.3 s to 1.4 s, so it
    // finishes before the 1.6 s clip does.
    if (record.isBoss)
        ani.AddClip(MakeClip("Attack04", 1.6f, W::Once,
                             {ClipEvent(0.2f, method::kFrameEvent_SFXMonsterAttackSound04),
                              ClipEvent(0.3f, method::kFrameEvent_DashAttack),
                              ClipEvent(1.4f, method::kFrameEvent_DashFinish)}));
}

// Follows the same order as BuildBoss, but with the values written out, since the final boss has
// no BossKind row to read them from.
void BuildFinalBoss(GameObject& root) {
    GameObject& body = BuildStageEnemyBody(root, "DemonLord", kFinalBossName, 5);
    auto& record = *body.GetComponent<EnemyDieResult>();
    // Also a boss, so that its fourth attack plays above "Idle" like the others.
    record.isBoss = true;
    record.isFinalBoss = true;
    record.stunType = 4;
    record.stunSpecialType02 = 3;
    record.stunSpecialType03 = 4;
    record.stunSpecialType04 = 2;
    EnemyAI_Boss& ai = BossBrain(root, body);
    // Replaces the 16 set by BossBrain, so it has to come after that call.
    ai.chaseRadius = 20;
    ai.warningAreaPoint = &Child(body, "WarningAreaPoint");
    auto& ani = *body.GetComponent<Animation>();
    ani.AddClip(MakeClip("Attack03", 2.0f, W::Once,
                         {ClipEvent(0.3f, method::kFrameEvent_SFXMonsterAttackSound03),
                          ClipEvent(1.2f, method::kFrameEvent_Attack03Damage02)}));
    // One swing fires the same event three times, 0.3 s apart, which spreads the attack out
    // instead of landing it in one moment.
    ani.AddClip(MakeClip("Attack04", 2.0f, W::Once,
                         {ClipEvent(0.3f, method::kFrameEvent_SFXMonsterAttackSound04),
                          ClipEvent(1.0f, method::kFrameEvent_RandomMultiAttack),
                          ClipEvent(1.3f, method::kFrameEvent_RandomMultiAttack),
                          ClipEvent(1.6f, method::kFrameEvent_RandomMultiAttack)}));
    // Here the three events share one moment, 0.8 s, and are told apart only by their argument 0,
    // 1 or 2.
    ani.AddClip(MakeClip("Attack05", 1.6f, W::Once,
                         {ClipEvent(0.3f, method::kFrameEvent_SFXMonsterAttackSound05),
                          ClipEvent(0.8f, method::kFrameEvent_FinalBossAttackStraightDamage, 0),
                          ClipEvent(0.8f, method::kFrameEvent_FinalBossAttackStraightDamage, 1),
                          ClipEvent(0.8f, method::kFrameEvent_FinalBossAttackStraightDamage, 2)}));
    ani.AddClip(
        MakeClip("Attack06", 1.5f, W::Once, {ClipEvent(0.9f, method::kFrameEvent_FinalBossSpawnEnemy)}));
    // The old clip is taken out first so that the name "Die" stands for the one added next. Its
    // events keep an order: the boss's own death at 1.6 s, then the result at 1.8 s, both inside
    // the 2 s clip.
    ani.RemoveClip("Die");
    ani.AddClip(MakeClip(
        "Die", 2.0f, W::ClampForever,
        {ClipEvent(1.6f, method::kFrameEvent_FinalBossDie), ClipEvent(1.8f, method::kFrameEvent_Result)}));
    // Positions matter in this list: the lob is 0, the damage area 1, the waves 2 and 3, the melee
    // enemies 4 to 6 and the ranged ones 7 to 9. Inserting an entry shifts those behind it.
    ai.bulletSkills = {BossLobPrefab(), BossDamageAreaPrefab(), BossWavePrefab(), BossWavePrefab()};
    // Each id must be a known kind, here and in the ranged loop, because the lookup result is
    // dereferenced directly.
    for (const char* id : {"DarkKnight", "Gargoyle", "Drake"})
        ai.bulletSkills.push_back(MeleeEnemyPrefab(*FindMeleeKind(id)));
    for (const char* id : {"DarkMage", "SkeletonArcher", "OrcShaman"})
        ai.bulletSkills.push_back(RangedEnemyPrefab(*FindRangedKind(id)));
}

// The speed is captured by value, so the builder holds its own copy and can run after this
// function has returned.
Prefab Warning(const char* name, float speed) {
    return MakePrefab(name, [speed](GameObject& root) {
        root.AddComponent<Animation>().AddClip(MakeClip("Warning", 1, W::Loop));
        auto& area = root.AddComponent<WarningAreaProcess>();
        area.aniName = "Warning";
        area.aniSpeed = speed;
    });
}

}  // namespace

const std::vector<BossKind>& BossKinds() {
    // Rows are filled by position: id, name row, speed, the two flags, then the four stun values.
    // Lich, for example, reads as name row 39, speed 5, not a middle boss, multi-attack, stunType
    // 2 and special types 2, 4 and 3.
    static const std::vector<BossKind> kinds = {
        {"KingSlime", 36, 4.5f, true, false, 0, 1, 1, 0},
        {"GoblinChief", 37, 5.5f, true, false, 0, 0, 1, 2},
        {"BanditBoss", 38, 6, false, false, 1, 0, 2, 3},
        {"Lich", 39, 5, false, true, 2, 2, 4, 3},
        {"DesertKing", 40, 5.5f, false, false, 1, 1, 3, 4},
        {"SwampQueen", 41, 5, false, true, 0, 1, 2, 4},
        {"FrostGiant", 42, 4.5f, false, false, 1, 1, 3, 3},
        {"FireDragon", 43, 6, false, true, 0, 0, 4, 3},
        {"OrcWarlord", 44, 6, false, false, 1, 3, 4, 3},
    };
    return kinds;
}

// Compares the whole id, case included, and gives null when no row matches; the final boss's id
// finds nothing here. The pointer leads into the static table and stays valid.
const BossKind* FindBossKind(std::string_view id) {
    for (const BossKind& k : BossKinds())
        if (k.id == id) return &k;
    return nullptr;
}

const Prefab& BossEnemyPrefab(const BossKind& kind) {
    static std::map<std::string, Prefab> made;
    // The first request for an id inserts an empty entry, which the next line fills. References
    // into a std::map survive later insertions, so templates handed out earlier stay valid. Only
    // the id is the key: a second kind with the same id would get the first one's template.
    Prefab& p = made[kind.id];
    // The builder keeps a copy of the kind, so it doesn't depend on the caller's object living on.
    if (!p) p = MakePrefab(kind.id, [kind](GameObject& root) { BuildBoss(root, kind); });
    return p;
}

const Prefab& FinalBossPrefab() {
    static const Prefab p = MakePrefab("DemonLord", BuildFinalBoss);
    return p;
}

const Prefab& BossDamageAreaPrefab() {
    static const Prefab p = MakePrefab("BossDamageArea", [](GameObject& root) {
        auto& area = root.AddComponent<EnemySkillDamageToPlayer>();
        area.attackRange = 8;  // as far as the boss's reach for skills
        area.deleteTime = 1.5f;
    });
    return p;
}

const Prefab& BossLobPrefab() {
    static const Prefab p = MakePrefab("BossLob", [](GameObject& root) {
        // The two points are siblings of "Skill", not its children, so they stay put while the lob
        // moves between them.
        GameObject& start = Child(root, "StartPoint");
        GameObject& dest = Child(root, "DestPoint");
        GameObject& body = Child(root, "Skill");
        auto& lob = body.AddComponent<EnemySkillParabolaToPlayer>();
        lob.arc.speed = 1.2f;
        lob.arc.height = 12;
        lob.attackRange = 3;
        lob.startPoint = &start;
        lob.destPoint = &dest;
        lob.bulletMesh = &Child(body, "Body");
        lob.groundFx = &Child(body, "GroundFx", {}, false);
    });
    return p;
}

const Prefab& BossWavePrefab() {
    static const Prefab p = MakePrefab("BossWave", [](GameObject& root) {
        auto& wave = root.AddComponent<EnemySkillStraightToPlayer>();
        wave.speed = 12;
        wave.attackRange = 1.5f;
        wave.deleteTime = 2;
    });
    return p;
}

const Prefab& WarningCirclePrefab() {
    static const Prefab p = Warning("WarningCircle", 1.5f);
    return p;
}

const Prefab& WarningLinePrefab() {
    static const Prefab p = Warning("WarningLine", 1);
    return p;
}

}  // namespace vrpg
