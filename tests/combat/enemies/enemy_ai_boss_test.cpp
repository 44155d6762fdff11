// The boss brain on a small stage: the first attack in reach is a skill with its warning area
// and the skill object hurts the hero; the attack table by boss kind and rolls; the chase lock;
// the dash that hits once; the spinning shot points; the final boss's reinforcements and its
// death that ends every plate-bearing enemy; and the boss's own death.
#include "combat/enemies/enemy_ai_boss.h"

#include <gtest/gtest.h>

#include "combat/enemies/enemy_ai_long.h"
#include "combat/enemies/warning_area_process.h"
#include "core/shell/bgm_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/boss_enemies.h"
#include "skills/projectiles/bullet_point_rotation.h"
#include "skills/projectiles/enemy_skill_damage_to_player.h"
#include "skills/projectiles/enemy_skill_parabola_to_player.h"
#include "skills/projectiles/enemy_skill_straight_to_player.h"
#include "stages/enemy_spawn.h"
#include "stages/quests/quest_check_process.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// Adds one boss to the battle stage and keeps pointers to the parts that tests set and read. These
// pointers do not notice when the boss is removed; a test that waits for a removal holds a Ref,
// which turns false.
struct BossStage : BattleStage {
    GameObject* boss = nullptr;
    EnemyAI_Boss* ai = nullptr;
    EnemyDieResult* record = nullptr;
    Animation* ani = nullptr;
    NavMeshAgent* agent = nullptr;

    // The boss `gap` in front of a hero that never swings, facing it.
    explicit BossStage(const Prefab& prefab, float gap = 5) {
        BuildHud();
        BuildHero({});
        // Only the hero's own actions stop. Its BattleAllyState stays on, so hits land and the
        // tests can measure them.
        player->SetEnabled(false);
        // The hero is at the origin and the boss at +z, so a half turn about y makes the boss look
        // at the hero.
        GameObject* anchor = SpawnWithAgent(prefab, {0, 0, gap}, Quaternion::Euler({0, 180, 0}));
        boss = &anchor->transform().Find("Enemy")->gameObject();
        ai = boss->GetComponent<EnemyAI_Boss>();
        ai->isNoneVoice = true;
        record = boss->GetComponent<EnemyDieResult>();
        // Level 10 reads a NomalDamage of 19 from the compact tables, from which the dash test
        // works out its bounds.
        record->currentLevel = 10;
        ani = boss->GetComponent<Animation>();
        agent = boss->GetComponent<NavMeshAgent>();
    }
    // Static, because its result is an argument of the constructor and is needed before a stage
    // exists. The id must be a known boss kind, as the found entry is dereferenced.
    static const Prefab& Kind(const char* id) { return BossEnemyPrefab(*FindBossKind(id)); }
    // Searches the scene anew on each call, so the pointers are good only until a step removes an
    // area.
    std::vector<WarningAreaProcess*> Warnings() { return engine.FindObjectsOfType<WarningAreaProcess>(); }
    // Seeds the stream so that the attack's draws (cool-down, a, b) give `a` and `b`.
    void NextAttackRolls(int a, int b) {
        // Tries seeds 1, 2, 3 and so on with a separate stream until the second and third draws
        // match, then gives that seed to the engine. One seed in about eight fits. The loop has no
        // other end, so `a` must be a value that Range(0, 2) can give and `b` one that Range(0, 4)
        // can give.
        for (uint64_t seed = 1;; ++seed) {
            RandomStream probe(seed);
            // The value is dropped, but the draw must be made: it moves the stream on as the
            // attack's cool-down does. These draws must keep the attack's own order, or the seed
            // would bring other rolls.
            probe.Range(2.0f, 3.5f);
            if (probe.Range(0, 2) == a && probe.Range(0, 4) == b) {
                engine.random().Seed(seed);
                return;
            }
        }
    }
};

// Follows one skill through its life: the warning shows on the first step, the clip's event later
// spawns the damage area and spends the skill, the hero is hurt and knocked down, and the warning
// goes away.
TEST(BossEnemy, ItsFirstAttackInReachIsASkillTelegraphedByItsWarningArea) {
    BossStage s(BossStage::Kind("KingSlime"));
    s.engine.Step();
    const int full = s.heroState->currentHp;
    EXPECT_TRUE(s.ai->isSkillOn) << "the skill timer starts ready";
    EXPECT_EQ(s.ai->aniName, "Attack03") << "cool-down 0: the attack comes at once";
    ASSERT_EQ(s.Warnings().size(), 1u);
    // Held as a Ref, so that the wait for the warning's removal below can see it turn false.
    Ref<GameObject> warning = &s.Warnings()[0]->gameObject();
    const float shownAt = s.engine.time();
    EXPECT_EQ(warning->transform().position(), s.boss->transform().position());
    EXPECT_TRUE(s.ai->isAttackStart);
    // The warning was spawned during the last step; its animation is looked at after one more.
    s.engine.Step();
    EXPECT_TRUE(warning->GetComponent<Animation>()->IsPlaying("Warning"));
    EXPECT_FLOAT_EQ(warning->GetComponent<Animation>()->State("Warning")->speed, 1.5f);

    // The clip's event spends the skill and spawns the damage area, which hurts the hero.
    ASSERT_TRUE(s.RunUntil([&] { return !s.ai->isSkillOn; }, 2.5f));
    // Once the skill is spent, skillMaxTime holds a new random wait.
    EXPECT_GE(s.ai->skillMaxTime, 3);
    EXPECT_LE(s.ai->skillMaxTime, 7.5f);
    // The event has just spawned the damage area, which gets a step in which to hit.
    s.engine.Step();
    EXPECT_LT(s.heroState->currentHp, full);
    EXPECT_TRUE(s.heroState->isDown);
    EXPECT_EQ(s.heroState->hitShieldTarget->name(), "BossDamageArea");
    ASSERT_TRUE(s.RunUntil([&] { return !warning; }, 4.5f));
    EXPECT_NEAR(s.engine.time() - shownAt, 4, 0.05f) << "a warning area lives 4 s";

    // Until the skill is ready again its attacks are the two normal blows.
    const float readyAgain = s.ai->skillMaxTime;
    ASSERT_TRUE(s.RunUntil([&] { return !s.ai->isSkillOn && s.ai->aniName != "Attack03"; }, 4));
    // The wait is random and can be as short as 3 s, in which case the skill may be back before a
    // normal blow is seen. The clip is therefore checked only for the longer waits.
    if (readyAgain > 4) {
        EXPECT_TRUE(s.ai->aniName == "Attack01" || s.ai->aniName == "Attack02");
    }
}

// Sets the flags and rolls by hand and checks which clip the attack picks and which warnings it
// shows. The flags on the record override those of the kind, so one kind can stand in several rows
// with different ranks.
TEST(BossEnemy, TheAttackTableByKindSkillAndRoll) {
    // Without a ready skill, `a` picks Attack01 or Attack02. With one, `b` picks the final boss's
    // clip, 0 to 3 giving Attack03 to Attack06, while for other bosses `a` picks Attack03 or
    // Attack04. The middle boss rows play Attack03 for either `a`. With both flags set, the boss's
    // line and the middle boss's circle both show, and the middle boss's clip is the one that
    // stays.
    struct Case {
        const char* kind;  // "final" for the final boss
        bool boss, middle, multi, skill;
        int a, b;
        const char* clip;
        std::vector<const char*> warnings;  // template names in spawn order
    } cases[] = {
        {"final", true, false, false, false, 0, 2, "Attack01", {}},
        {"final", true, false, false, false, 1, 3, "Attack02", {}},
        {"final", true, false, false, true, 0, 0, "Attack03", {"WarningCircle"}},
        {"final", true, false, false, true, 1, 1, "Attack04", {"WarningLine"}},
        {"final", true, false, false, true, 0, 2, "Attack05", {"WarningCircle"}},
        {"final", true, false, false, true, 1, 3, "Attack06", {}},
        {"BanditBoss", true, false, false, false, 1, 0, "Attack02", {}},
        {"BanditBoss", true, false, false, true, 0, 1, "Attack03", {"WarningCircle"}},
        {"BanditBoss", true, false, false, true, 1, 0, "Attack04", {"WarningLine"}},
        {"Lich",
         true,
         false,
         true,
         true,
         0,
         0,
         "Attack03",
         {"WarningCircle", "WarningCircle", "WarningCircle"}},
        {"Lich", true, false, true, true, 1, 0, "Attack04", {"WarningLine"}},
        {"KingSlime", false, true, false, true, 1, 2, "Attack03", {"WarningCircle"}},
        {"Lich",
         false,
         true,
         true,
         true,
         1,
         0,
         "Attack03",
         {"WarningCircle", "WarningCircle", "WarningCircle"}},
        {"BanditBoss", true, true, false, true, 1, 0, "Attack03", {"WarningLine", "WarningCircle"}},
        // Neither boss nor middle boss: no clip for a = 1, the last one plays again.
        {"BanditBoss", false, false, false, true, 1, 0, "Attack02", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " a" + std::to_string(c.a) + " b" + std::to_string(c.b));
        BossStage s(std::string(c.kind) == "final" ? FinalBossPrefab() : BossStage::Kind(c.kind));
        s.record->isBoss = c.boss;
        s.record->isMiddleBoss = c.middle;
        s.record->isMultiAttackArea = c.multi;
        s.ai->attackTime = 1000;  // no attack on the first frame
        // Gives the row that picks no clip a known name to keep.
        s.ai->aniName = "Attack02";
        s.engine.Step();
        s.ai->attackTime = 0;
        s.ai->isSkillOn = c.skill;
        // Keeps the skill timer from turning the flag on by itself in the rows that run without a
        // skill.
        s.ai->skillMaxTime = 1000;
        // Must come right before the step: any other draw from the engine's stream in between
        // would shift the rolls.
        s.NextAttackRolls(c.a, c.b);
        s.engine.Step();
        EXPECT_EQ(s.ai->aniName, c.clip);
        std::vector<WarningAreaProcess*> shown = s.Warnings();
        ASSERT_EQ(shown.size(), c.warnings.size());
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i]->gameObject().name(), c.warnings[i]);
        // The three circles of a multi-area attack are spread over the shot points and do not lie
        // under the boss; the third is compared with its point.
        if (c.multi && c.a == 0 && !shown.empty()) {
            EXPECT_EQ(shown[2]->transform().position(), s.ai->bulletPoints[2]->transform().position());
        }
        // The final boss has a separate point for its warnings.
        if (std::string(c.kind) == "final" && !shown.empty()) {
            EXPECT_EQ(shown[0]->transform().position(), s.ai->warningAreaPoint->transform().position());
        }
        EXPECT_EQ(s.ai->isSkillOn, c.skill) << "the choice does not spend the skill";
    }
}

// Every skill a boss's attack clip spawns: which template, where, and the level and stun kind
// it carries. The stun kinds are all different so that passing the wrong one shows.
TEST(BossEnemy, EachSkillEventSpawnsItsTemplateWithTheLevelAndStunKindItNames) {
    // Shape tells which skill component the templates carry, and Place at which of the test's
    // points the skill must appear.
    enum class Shape { Area, Straight, Lob };
    enum class Place { Boss, Point1, Muzzle };
    struct Case {
        const char* event;
        bool boss;  // a boss (not a middle boss): the area skills take the third stun kind
        // Calls the event directly, in place of the attack clip that would do so in play. The
        // lambdas capture nothing, so they fit a plain function pointer.
        void (*fire)(EnemyAI_Boss&);
        size_t templateIndex;
        Shape shape;
        Place place;
        // The kinds 2, 3 and 4 are those set on the record below. The final boss's shots carry 6
        // and 1, which are none of these three.
        int stunType;
    } cases[] = {
        {"Attack03Damage", true, [](EnemyAI_Boss& b) { b.FrameEvent_Attack03Damage(); }, 0, Shape::Area,
         Place::Boss, 2},
        {"Attack03Damage02 boss", true, [](EnemyAI_Boss& b) { b.FrameEvent_Attack03Damage02(); }, 1,
         Shape::Area, Place::Boss, 3},
        {"Attack03Damage02 middle", false, [](EnemyAI_Boss& b) { b.FrameEvent_Attack03Damage02(); }, 1,
         Shape::Area, Place::Boss, 2},
        {"Attack04Damage", true, [](EnemyAI_Boss& b) { b.FrameEvent_Attack04Damage(1); }, 1, Shape::Area,
         Place::Point1, 3},
        {"AttackStraightDamage", true, [](EnemyAI_Boss& b) { b.FrameEvent_AttackStraightDamage(1); }, 0,
         Shape::Straight, Place::Point1, 2},
        {"MultiAttack", true, [](EnemyAI_Boss& b) { b.FrameEvent_MultiAttack(1); }, 0, Shape::Lob,
         Place::Muzzle, 2},
        {"RandomMultiAttack", true, [](EnemyAI_Boss& b) { b.FrameEvent_RandomMultiAttack(); }, 0, Shape::Lob,
         Place::Muzzle, 4},
        {"RandomMultiAttack02", true, [](EnemyAI_Boss& b) { b.FrameEvent_RandomMultiAttack02(); }, 1,
         Shape::Lob, Place::Muzzle, 4},
        {"FinalBossAttackStraightDamage first", true,
         [](EnemyAI_Boss& b) {
             b.finalBossBulletSelect = 0;
             b.FrameEvent_FinalBossAttackStraightDamage(1);
         },
         2, Shape::Straight, Place::Point1, 6},
        {"FinalBossAttackStraightDamage second", true,
         [](EnemyAI_Boss& b) {
             b.finalBossBulletSelect = 1;
             b.FrameEvent_FinalBossAttackStraightDamage(1);
         },
         3, Shape::Straight, Place::Point1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        BossStage s(BossStage::Kind("KingSlime"));
        s.engine.Step();
        s.record->isBoss = c.boss;
        s.record->isMiddleBoss = !c.boss;
        // The boss started at level 10, so a 17 on the spawned skill shows that the event reads
        // the level when it fires.
        s.record->currentLevel = 17;
        s.record->stunSpecialType02 = 2, s.record->stunSpecialType03 = 3, s.record->stunSpecialType04 = 4;
        // Four templates, each named by its place in the list, of the shape this event spawns.
        s.ai->bulletSkills.clear();
        for (int i = 0; i < 4; ++i)
            s.ai->bulletSkills.push_back(MakePrefab("Skill" + std::to_string(i), [&](GameObject& root) {
                if (c.shape == Shape::Area) root.AddComponent<EnemySkillDamageToPlayer>();
                if (c.shape == Shape::Straight) root.AddComponent<EnemySkillStraightToPlayer>();
                if (c.shape == Shape::Lob) root.AddComponent<EnemySkillParabolaToPlayer>();
            }));
        // Point0 stays at the origin, and the boss, Point1 and the muzzle each have a position of
        // their own, so a skill spawned at the wrong one fails. Point1 is also turned by 90
        // degrees to show whether a shot takes over its rotation.
        GameObject* p0 = NewObject("Point0");
        GameObject* p1 = NewObject("Point1");
        p1->transform().SetPosition({3, 0, 4});
        p1->transform().SetRotation(Quaternion::Euler({0, 90, 0}));
        GameObject* muzzle = NewObject("Muzzle");
        muzzle->transform().SetPosition({-2, 1, 0});
        s.ai->bulletPoints = {p0, p1};
        s.ai->attackPoint = muzzle;
        s.ai->isSkillOn = true;

        // No engine step follows, so the skill is found exactly where it was spawned, before it
        // can move.
        c.fire(*s.ai);
        EXPECT_FALSE(s.ai->isSkillOn) << "the event spends the skill";
        GameObject* spawned = Find("Skill" + std::to_string(c.templateIndex));
        ASSERT_NE(spawned, nullptr);
        // The names of the templates differ only in the index, so a wrong or a second skill shows
        // up here.
        for (size_t other = 0; other < 4; ++other) {
            if (other == c.templateIndex) continue;
            EXPECT_EQ(Find("Skill" + std::to_string(other)), nullptr);
        }
        // No row expects these starting values, so an object without one of the three components
        // fails the checks below.
        int level = 0, stun = -1;
        if (auto* area = spawned->GetComponent<EnemySkillDamageToPlayer>())
            level = area->enemyLevel, stun = area->stunType;
        if (auto* shot = spawned->GetComponent<EnemySkillStraightToPlayer>())
            level = shot->enemyLevel, stun = shot->stunType;
        if (auto* lob = spawned->GetComponent<EnemySkillParabolaToPlayer>()) {
            level = lob->enemyLevel, stun = lob->stunType;
            EXPECT_EQ(lob->StartPos.get(), muzzle);
            // MultiAttack(1) aims at shot point 1; the two random attacks aim at the boss's
            // randomPoint. All of them start from the muzzle.
            if (std::string(c.event) == "MultiAttack") {
                EXPECT_EQ(lob->DestPos.get(), p1);
            } else {
                EXPECT_EQ(lob->DestPos.get(), s.ai->randomPoint.get());
            }
        }
        EXPECT_EQ(level, 17);
        EXPECT_EQ(stun, c.stunType);
        const Transform& at = spawned->transform();
        switch (c.place) {
            case Place::Boss:
                EXPECT_EQ(at.position(), s.boss->transform().position());
                break;
            case Place::Point1:
                EXPECT_EQ(at.position(), p1->transform().position());
                if (c.shape == Shape::Straight) {
                    EXPECT_EQ(at.rotation(), p1->transform().rotation()) << "a shot flies the point's way";
                }
                break;
            case Place::Muzzle:
                EXPECT_EQ(at.position(), muzzle->transform().position());
                break;
        }
    }
}

// isAreaCheck[0] is set while the hero is within chase range and isAreaCheck[1] once it is within
// reach. The boss starts 14 away, so the first holds and the second does not.
TEST(BossEnemy, ChasesAndOnceInReachStaysLockedForThreeAndAHalfSeconds) {
    BossStage s(BossStage::Kind("BanditBoss"), 14);
    // No skill comes up during the test, so the attack in reach is a normal one.
    s.ai->skillMaxTime = 1000;
    s.engine.Step();
    s.engine.Step();
    EXPECT_TRUE(s.ai->isAreaCheck[0]);
    EXPECT_FALSE(s.ai->isAreaCheck[1]);
    EXPECT_TRUE(s.ani->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(s.agent->stoppingDistance, 3);
    ASSERT_TRUE(s.RunUntil([&] { return s.ai->isAreaCheck[1]; }, 3));
    EXPECT_FALSE(s.ai->aniName.empty()) << "the cool-down ran while chasing: the attack comes at once";
    EXPECT_TRUE(s.ai->isAttackStart);
    const Vector3 at = s.boss->transform().position();
    s.hero->transform().SetPosition({0, 0, -6});  // the hero steps back
    // The lock lasts 3.5 s from the attack's start. After 3 s the boss must still stand; one
    // second more makes 4 s, which leaves it half a second to cover more than 1 unit.
    s.Run(3.0f);
    EXPECT_LT(Vector3::Distance(s.boss->transform().position(), at), 0.5f) << "no chase during the lock";
    s.Run(1.0f);
    EXPECT_FALSE(s.ai->isAttackStart);
    EXPECT_GT(Vector3::Distance(s.boss->transform().position(), at), 1) << "chasing again";
}

// Runs the same scene twice, first without and then with the attack clip marked as playing, so the
// first pass proves that the boss would otherwise turn and take a new aim.
TEST(BossEnemy, WhileItsAttackClipPlaysTheChaseNeitherTurnsNorReAims) {
    for (bool attacking : {false, true}) {
        BossStage s(BossStage::Kind("BanditBoss"), 14);
        s.ai->skillMaxTime = 1000;
        s.engine.Step();
        s.engine.Step();
        ASSERT_TRUE(s.ai->isAreaCheck[0]);
        // The lock after an attack also holds the chase back, so it must be off for isAttack to be
        // what makes the difference.
        ASSERT_FALSE(s.ai->isAttackStart);
        const Vector3 aim = s.agent->destination();
        const Quaternion facing = s.boss->transform().rotation();
        // A step to the side changes both the direction to the hero and the place to run to.
        s.hero->transform().SetPosition({3, 0, 0});
        s.record->isAttack = attacking;  // as the last frame found the attack clip
        s.engine.Step();
        // Reads as "the aim stayed the same exactly when attacking"; the next check does this for
        // the facing. The small tolerance takes up rounding.
        EXPECT_EQ(Vector3::Distance(s.agent->destination(), aim) < 1e-3f, attacking) << attacking;
        EXPECT_EQ(Quaternion::Angle(s.boss->transform().rotation(), facing) < 1e-3f, attacking) << attacking;
        EXPECT_TRUE(s.ani->IsPlaying("Run")) << attacking;
    }
}

TEST(BossEnemy, ADashHitsOnceWhenItClosesInAndAgainOnlyAfterItsEnd) {
    BossStage s(BossStage::Kind("BanditBoss"), 6);
    // Attacks and skills are held back, so the dash alone can hurt the hero.
    s.ai->attackTime = 1000;
    s.ai->skillMaxTime = 1000;
    s.engine.Step();
    s.ai->isSkillOn = true;
    const int full = s.heroState->currentHp;
    s.ai->FrameEvent_DashAttack();
    EXPECT_FALSE(s.ai->isSkillOn);
    s.engine.Step();
    EXPECT_GT(s.ai->dashDis, 5) << "starts out of reach";
    EXPECT_EQ(s.heroState->currentHp, full);
    // The flag goes up with the hit and blocks further ones during the same dash.
    ASSERT_TRUE(s.RunUntil([&] { return s.ai->isDashDamageCheck; }, 1));
    const int strong = full - s.heroState->currentHp;
    // A dash deals three times a normal blow. With blows of 19 to 23 at level 10 that is 57 to 69.
    EXPECT_GE(strong, 3 * 19);
    EXPECT_LE(strong, 3 * 23);
    EXPECT_TRUE(s.heroState->isDown);
    EXPECT_FLOAT_EQ(s.agent->speed, 20);
    s.Run(0.3f);
    EXPECT_EQ(full - s.heroState->currentHp, strong) << "one hit per dash";
    // The end of the dash makes the next one able to hit. The boss is already close to the hero,
    // so a single step is enough.
    s.ai->FrameEvent_DashFinish();
    s.ai->FrameEvent_DashAttack();
    s.engine.Step();
    EXPECT_GT(full - s.heroState->currentHp, strong) << "a new dash hits again";
}

TEST(BossEnemy, SpinningShotPointsPauseWhileASkillIsReady) {
    BossStage s(BossStage::Kind("Lich"), 20);
    s.ai->skillMaxTime = 1000;
    s.engine.Step();
    Transform& points = *s.boss->transform().Find("SkillPoints");
    auto& spin = *points.gameObject().GetComponent<BulletPointRotation>();
    s.ai->isSkillOn = false;
    float before = points.localEulerAngles().y;
    s.engine.Step();
    // The points turn backwards by 100 degrees a second, about 1.67 in one step. Adding 360 before
    // fmod takes care of the wrap at zero: from 1 to 359.33 gives 1 - 359.33 + 360 = 1.67.
    EXPECT_NEAR(std::fmod(before - points.localEulerAngles().y + 360, 360.0f), 100 / 60.0f, 0.01f);
    s.ai->isSkillOn = true;
    s.engine.Step();
    EXPECT_TRUE(spin.isRotateStop);
    before = points.localEulerAngles().y;
    // The pause lasts 3 s. After 2.9 s the angle must not have moved, and the 0.2 s that follow
    // lead past the end.
    s.Run(2.9f);
    EXPECT_FLOAT_EQ(points.localEulerAngles().y, before);
    // Cleared before the pause runs out, as a skill that is still ready would start another one.
    s.ai->isSkillOn = false;
    s.Run(0.2f);
    EXPECT_FALSE(spin.isRotateStop) << "after 3 s it turns again";
}

TEST(BossEnemy, TheFinalBossCallsInReinforcementsAroundTheHerosLevel) {
    BossStage s(FinalBossPrefab(), 25);
    s.engine.Step();
    std::set<int> levels;
    // Levels and kinds are random; thirty calls are enough for both kinds and for the lowest and
    // highest level to turn up, and the fixed seed makes every run alike.
    for (int i = 0; i < 30; ++i) {
        s.ai->FrameEvent_FinalBossSpawnEnemy();
        EXPECT_GE(s.ai->skillMaxTime, 3);
        EXPECT_LE(s.ai->skillMaxTime, 7);
    }
    s.engine.Step();
    int melee = 0, ranged = 0;
    for (GameObject* o : FindGameObjectsWithTag("Enemy")) {
        // The boss carries the same tag and must not be counted.
        if (o == s.boss) continue;
        auto& r = *o->GetComponent<EnemyDieResult>();
        levels.insert(r.currentLevel);
        EXPECT_FLOAT_EQ(r.hpValue, 2);
        EXPECT_TRUE(o->GetComponent<NavMeshAgent>()->enabled());
        if (auto* m = o->GetComponent<EnemyAI_Melee>()) {
            ++melee;
            EXPECT_FLOAT_EQ(m->chaseRadius, 50);
        }
        if (auto* l = o->GetComponent<EnemyAI_Long>()) {
            ++ranged;
            EXPECT_FLOAT_EQ(l->attackRadius, 20);
        }
    }
    EXPECT_EQ(melee + ranged, 30);
    EXPECT_GT(melee, 0);
    EXPECT_GT(ranged, 0);
    // The set is sorted, so its ends are the lowest and highest level: the hero's level 10 less 2
    // and plus 2.
    EXPECT_EQ(*levels.begin(), 8);
    EXPECT_EQ(*levels.rbegin(), 12);
}

TEST(BossEnemy, TheFinalBossesDeathEndsEveryPlateBearingEnemy) {
    BossStage s(FinalBossPrefab(), 15);
    GameObject* music = NewObject("BGMManager");
    auto& source = music->AddComponent<AudioSource>();
    auto& bgm = music->AddComponent<BGMManager>();
    bgm.aClips = {MakeAudioClip("stage", 10), MakeAudioClip("victory", 10)};
    GameObject* minion = s.SpawnMelee({10, 0, 10});
    // Two equal goblins, of which one is marked as having no plate. The finale must end the first
    // and leave the second alive.
    GameObject* prop = s.SpawnMelee({-10, 0, 10});
    prop->GetComponent<EnemyDieResult>()->isHUDNone = true;
    s.boss->GetComponent<QuestCheckProcess>()->questId =
        s.pdata->GetQuestData(s.pdata->quest_SelectNumber).TargetID;
    s.engine.Step();
    // The root above the boss is watched, since the whole spawned object is removed and not just
    // its "Enemy" child.
    Ref<GameObject> root = &s.boss->transform().parent()->gameObject();
    LogCapture log;  // the finale object comes with the final stage
    s.record->currentHp = 0;
    s.engine.Step();
    EXPECT_TRUE(s.record->isDie);
    EXPECT_FLOAT_EQ(s.ani->State("Die")->speed, 0.8f);
    // The others fall within 2.2 s, while the boss is still there. The finale only takes their hp
    // to 0; the next step lets them act on it.
    ASSERT_TRUE(s.RunUntil([&] { return minion->GetComponent<EnemyDieResult>()->currentHp == 0; }, 2.2f));
    EXPECT_EQ(source.clip->name, "victory");
    EXPECT_GT(prop->GetComponent<EnemyDieResult>()->currentHp, 0);
    EXPECT_GE(s.pdata->quest_ProgressCheck, 1);
    s.engine.Step();
    EXPECT_TRUE(minion->GetComponent<EnemyDieResult>()->isDie) << "its own brain plays its death";
    s.Run(0.5f);
    EXPECT_FALSE(root) << "the final boss is removed 2.5 s after its death";
}

TEST(BossEnemy, DiesSlidingBackAndIsRemoved) {
    BossStage s(BossStage::Kind("GoblinChief"));
    // Gives the boss time to begin its attack, so that the death has a clip to break off.
    s.Run(0.5f);
    Ref<GameObject> root = &s.boss->transform().parent()->gameObject();
    s.record->currentHp = 0;
    s.engine.Step();
    EXPECT_TRUE(s.ani->IsPlaying("Die"));
    EXPECT_FALSE(s.ani->IsPlaying("Attack03"));
    // With a stopping distance of 0 the agent does not halt short of its goal, so the slide runs
    // its full way.
    EXPECT_FLOAT_EQ(s.agent->speed, 7);
    EXPECT_FLOAT_EQ(s.agent->stoppingDistance, 0);
    // This boss is gone within 1.55 s of its death, sooner than the final boss with its 2.5 s.
    s.Run(1.55f);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace vrpg
