// The magicmon's skill objects on a party stage: the magicmon skill roll, the lobbed shot's
// impacts, the straight and falling shots, the blasts, the barrages and their target picks,
// the clones, the knife ring, the poison balls and the tornados, and each kind's skill events
// making their level's object.
#include <gtest/gtest.h>

#include "combat/party/battle_magicmon_event.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/ally_skills.h"
#include "skills/magicmon/magicmon_alter.h"
#include "skills/magicmon/magicmon_continuity.h"
#include "skills/magicmon/magicmon_ice_knife.h"
#include "skills/magicmon/magicmon_nome_move.h"
#include "skills/magicmon/magicmon_parabola.h"
#include "skills/magicmon/magicmon_poison_ball.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/magicmon/magicmon_straight.h"
#include "skills/magicmon/magicmon_tornado_move.h"
#include "skills/projectiles/bullet_magicmon.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// Hero level 10 (base attack 19) and a level-1 magicmon (factors 0.5 .. 1): the roll is
// 19 + int(r x 19), 28 .. 38.
constexpr int kLow = 28, kHigh = 38;

// A party stage with one level-1 magicmon of the chosen kind. Its component is switched off, but
// its event object can still be called by hand, which is how some cases make skill objects; others
// instantiate the templates directly.
struct PetStage : PartyStage {
    explicit PetStage(int kind = 1) {
        pet = SpawnMagicmon(kind, 1, 35);
        events = pet->GetComponentInChildren<BattleMagicmon_Event>();
        // The pet itself stands by: its own shots would blur the objects' damage.
        pet->SetEnabled(false);
        engine.Step();
    }
    // The result is a snapshot of what exists now. The cases ask again after time has run, and
    // hold a Ref where they must see an object go.
    template <class T>
    std::vector<T*> All() {
        return engine.FindObjectsOfType<T>();
    }
    // A bare object that only marks a position, for shots that take their start and goal as
    // objects.
    GameObject* Point(Vector3 at) {
        GameObject* p = NewObject("Point");
        p->transform().SetPosition(at);
        return p;
    }
    BattleMagicmon* pet = nullptr;
    BattleMagicmon_Event* events = nullptr;
};

// Counts everything lost since full health, so cases that need a single hit save the value before
// it.
int Dealt(EnemyDieResult& foe) { return foe.maxHp - foe.currentHp; }

// The sub-shot template of a barrage template.
Prefab SubShot(const Prefab& barrage) {
    // The sub-shot is a field of the spawner component and is read from an instance. The Prefab is
    // copied out before the spawner is destroyed, and no frame runs in between.
    GameObject* spawner = Instantiate(barrage);
    Prefab bullet = spawner->GetComponent<Magicmon_Continuity>()->bullet;
    Destroy(spawner);
    return bullet;
}

TEST(MagicmonSkillObjects, TheRollIsTheBaseAttackPlusARandomShareOfItBetweenTheLevelsFactors) {
    PetStage s;
    // Both start values lie outside 28 to 38, so the first roll replaces them.
    int low = 1000, high = 0;
    for (int i = 0; i < 400; ++i) {
        const int r = magicmon_skill::Roll(s.pdata);
        low = std::min(low, r), high = std::max(high, r);
    }
    // The low end is met exactly: r from 0.5 up to 10/19 gives int(r x 19) = 9 and so 28, about
    // one roll in twenty, which 400 draws are practically sure to reach.
    EXPECT_EQ(low, kLow);
    EXPECT_LE(high, kHigh);
    // A roll of 38 needs r to be 1, while r from 18/19 upward already gives 37.
    EXPECT_GE(high, kHigh - 1) << "r reaches 1 only rarely";
    s.pdata->magicmon_SelectNumber = 0;
    // With no magicmon selected the roll is 0, without the hero's base attack.
    EXPECT_EQ(magicmon_skill::Roll(s.pdata), 0);
}

// A lobbed shot of `shape` from (0, 1, 0) to the ground at `to`.
Magicmon_Parabola* Lob(PetStage& s, const Prefab& prefab, Vector3 to) {
    GameObject* made = Instantiate(prefab, {0, 1, 0}, Quaternion::identity());
    auto* shot = made->GetComponentInChildren<Magicmon_Parabola>(true);
    // Both ends are set before the first frame, as the flight needs them from the start. The start
    // matches the place the shot was made at.
    shot->StartPos = s.Point({0, 1, 0});
    shot->DestPos = s.Point(to);
    return shot;
}

TEST(MagicmonSkillObjects, ALobbedShotDoesEachImpactItsTemplateAsksForInOrder) {
    // The fire, stone, ice and fire-burst templates: one strike, pulses, a burst with a strike.
    struct Case {
        // The level is a zero-based index into the kind's templates, unlike skillState, which runs
        // from 1 to 3.
        int kind, level;
        int strikes;        // hits on an enemy standing where it lands
        size_t burstShots;  // shots made by the burst
        float rootGone;     // seconds after landing the template's root is gone by
    } cases[] = {{1, 0, 1, 0, 2.1f}, {3, 0, 4, 0, 3.1f}, {1, 2, 1, 5, 2.1f}};
    for (const Case& c : cases) {
        PetStage s(c.kind);
        EnemyDieResult& foe = s.Tough({0, 0, 12});
        // This enemy stands 4 from the landing point, outside the radius of 2 set below.
        EnemyDieResult& far = s.Tough({0, 0, 16});
        auto* shot = Lob(s, MagicmonSkillPrefabs(c.kind)[static_cast<size_t>(c.level)], {0, 0, 12});
        shot->attackRadius = 2;
        // The root is watched and not the shot, since the shot may sit on a child. The Ref turns
        // empty once the object is destroyed, where a plain pointer would dangle.
        Ref<GameObject> root = &shot->transform().root().gameObject();
        ASSERT_TRUE(s.RunUntil([&] { return shot->isHit; }, 5)) << c.kind;
        // Counted on the frame the landing is seen, so the burst's five shots must already exist
        // by then.
        const size_t made = s.All<Magicmon_Straight>().size();
        s.Run(1.5f);
        // Each strike draws its own roll of at least kLow times its multiplier.
        EXPECT_GE(Dealt(foe), c.strikes * kLow * shot->damageValue) << c.kind << " " << c.level;
        // The burst's shots start where it landed and may hit there too.
        if (c.burstShots == 0) {
            EXPECT_LE(Dealt(foe), c.strikes * kHigh * shot->damageValue) << c.kind;
        }
        EXPECT_EQ(Dealt(far), 0);
        EXPECT_EQ(made, c.burstShots);
        EXPECT_TRUE(root);
        // The root was still there 1.5 s after landing; the rest of the time takes it just past
        // its end, for example 0.6 s more for 2.1.
        s.Run(c.rootGone - 1.5f);
        EXPECT_FALSE(root) << c.kind << " " << c.level;
    }
}

TEST(MagicmonSkillObjects, PulsesSpareAnEnemyThatComesAfterTheFourth) {
    PetStage s(3);
    // The enemy waits far from the landing point, so none of the first four pulses can reach it.
    EnemyDieResult& late = s.Tough({40, 0, 40});
    auto* shot = Lob(s, MagicmonSkillPrefabs(3)[0], {0, 0, 12});
    ASSERT_TRUE(s.RunUntil([&] { return shot->isHit; }, 5));
    s.Run(1.3f);
    EXPECT_EQ(shot->damageCount, 4);
    // The whole enemy is moved by its root onto the spot where the shot lies. From here a fifth
    // pulse would show as lost health.
    late.transform().root().SetPosition(shot->transform().position());
    s.Run(1.2f);
    EXPECT_EQ(Dealt(late), 0);
}

TEST(MagicmonSkillObjects, AContactShotHitsOnlyTheFirstInSearchOrderAndAFallingShotBlastsWhereItLands) {
    PetStage s;
    EnemyDieResult& first = s.Tough({0, 0, 5});
    EnemyDieResult& second = s.Tough({0.3f, 0, 5});
    // The shot starts 1.5 short of the first enemy. The second stands only 0.3 to the side, so it
    // is near the contact too and is spared only because the shot stops at one.
    GameObject* shot = Instantiate(SubShot(MagicmonSkillPrefabs(1)[1]), {0, 0, 3.5f}, Quaternion::identity());
    auto* straight = shot->GetComponent<Magicmon_Straight>();
    s.Run(0.3f);
    EXPECT_TRUE(straight->isStop);
    EXPECT_GE(Dealt(first), kLow);
    EXPECT_EQ(Dealt(second), 0);

    // The stone meteor falls from above and blasts everyone within its radius once.
    EnemyDieResult& a = s.Tough({20, 0, 20});
    // The three enemies stand 0, 1.5 and 4 from the point below the meteor, so the first two are
    // inside the blast and the third is outside.
    EnemyDieResult& b = s.Tough({21.5f, 0, 20});
    EnemyDieResult& c = s.Tough({24, 0, 20});
    GameObject* meteor = Instantiate(MagicmonSkillPrefabs(2)[2], {20, 6, 20}, Quaternion::identity());
    auto* fall = meteor->GetComponentInChildren<Magicmon_Straight>();
    ASSERT_TRUE(s.RunUntil([&] { return fall->isStop; }, 2));
    s.Run(0.5f);
    // The meteor's blast multiplies the roll by 4, so one blast deals 112 to 152. Two would deal
    // at least 224, which the upper bound below rules out.
    EXPECT_GE(Dealt(a), 4 * kLow);
    EXPECT_GE(Dealt(b), 4 * kLow);
    EXPECT_EQ(Dealt(c), 0);
    EXPECT_LE(Dealt(a), 4 * kHigh) << "once";
    // A clone's falling shot deals half a roll.
    fall->isAlter = true;
    // The shot has already landed. Clearing the stop flag and putting it back on the ground lets
    // it blast once more, this time as a clone's.
    fall->isStop = false;
    fall->transform().SetPosition({20, 0, 20});
    const int before = Dealt(a);
    s.engine.Step();
    // Half a roll is 14 to 19, without the factor of 4 that the meteor had before.
    EXPECT_GE(Dealt(a) - before, kLow / 2);
    EXPECT_LE(Dealt(a) - before, kHigh / 2);
}

TEST(MagicmonSkillObjects, AFallingShotThatRunsOutInTheAirStopsThereAndNeverBlasts) {
    PetStage s(2);
    EnemyDieResult& foe = s.Tough({20, 0, 20});
    GameObject* meteor = Instantiate(MagicmonSkillPrefabs(2)[2], {20, 6, 20}, Quaternion::identity());
    auto* fall = meteor->GetComponentInChildren<Magicmon_Straight>();
    // The time runs out while the meteor is still high up, and the enemy stands straight below, so
    // a blast at the ground would have hit it.
    fall->stayTime = 0.2f;
    s.Run(1);
    EXPECT_FLOAT_EQ(fall->speed, 0);
    EXPECT_GT(fall->transform().position().y, 2);
    EXPECT_EQ(Dealt(foe), 0);
}

TEST(MagicmonSkillObjects, ABlastStrikesOnceAfterItsDelayOrPulsesFourTimes) {
    struct Case {
        int kind, level;
        int hits;
        // Seconds from the making to the removal, checked to about 0.1 s on either side.
        float gone;
    } cases[] = {{6, 2, 1, 2}, {4, 1, 4, 4}};
    for (const Case& c : cases) {
        PetStage s(c.kind);
        EnemyDieResult& foe = s.Tough({5, 0, 5});
        GameObject* blast = Instantiate(MagicmonSkillPrefabs(c.kind)[static_cast<size_t>(c.level)], {5, 0, 5},
                                        Quaternion::identity());
        auto* nome = blast->GetComponent<Magicmon_NomeMove>();
        Ref<GameObject> kept = blast;
        s.Run(0.2f);
        if (c.hits == 1) {
            EXPECT_EQ(Dealt(foe), 0) << "the strike waits 0.3 s";
        }
        // Together with the first 0.2 s this stops 0.1 s before the removal is due; the 0.2 s
        // further down goes 0.1 s past it.
        s.Run(c.gone - 0.3f);
        EXPECT_TRUE(kept);
        // The bounds hold for the sum of the strikes, each with its own roll: four pulses deal
        // between 4 x 28 and 4 x 38 times the multiplier.
        EXPECT_GE(Dealt(foe), c.hits * kLow * nome->damageValue);
        EXPECT_LE(Dealt(foe), c.hits * kHigh * nome->damageValue);
        s.Run(0.2f);
        EXPECT_FALSE(kept) << c.kind;
    }
}

// A sub-shot that only counts its making, for the barrages' steps.
struct CountedShot : Component {
    VRPG_COMPONENT(CountedShot)
    static inline int made = 0;
    // The spawner makes the instances itself, so they report through one static counter, which
    // every case sets back to zero before its run.
    void Awake() override { ++made; }
};

// The columns give the kind, the zero-based level, the number of sub-shots and the spawner's life
// in seconds, which covers the wait after the last shot.
TEST(MagicmonSkillObjects, EachBarrageFiresItsStepsAndRemovesItsSpawnerAfterItsLastWait) {
    struct Case {
        int kind, level;
        size_t steps;
        float lasts;
    } cases[] = {{1, 1, 5, 2.1f},  {2, 1, 10, 3.0f}, {4, 0, 3, 1.3f}, {6, 0, 3, 2.3f},
                 {6, 1, 10, 9.5f}, {7, 0, 3, 1.3f},  {8, 1, 5, 1.5f}};
    for (const Case& c : cases) {
        PetStage s(c.kind);
        // Gives the barrages that pick targets an enemy to aim at.
        s.Tough({0, 0, 6});
        GameObject* spawner = Instantiate(MagicmonSkillPrefabs(c.kind)[static_cast<size_t>(c.level)],
                                          {0, 0.5f, 0}, Quaternion::identity());
        static const Prefab counted =
            MakePrefab("Counted", [](GameObject& root) { root.AddComponent<CountedShot>(); });
        // Swapped in before any frame runs, so the steps are counted without real shots moving,
        // hitting or making objects of their own.
        spawner->GetComponent<Magicmon_Continuity>()->bullet = counted;
        CountedShot::made = 0;
        Ref<GameObject> kept = spawner;
        // The two runs bracket the removal by 0.05 s on each side. By the first of them all steps
        // must have fired.
        s.Run(c.lasts - 0.05f);
        EXPECT_TRUE(kept) << c.kind << " " << c.level;
        EXPECT_EQ(CountedShot::made, static_cast<int>(c.steps)) << c.kind << " " << c.level;
        s.Run(0.1f);
        EXPECT_FALSE(kept) << c.kind << " " << c.level;
    }
}

// Step i takes enemy i, or the last one once the list is used up. With two enemies the three
// strikes go to the first, the second and the second again, giving 1 and 2.
TEST(MagicmonSkillObjects, TargetedStepsTakeTheListedEnemiesInTurnAndStayOnTheLast) {
    // Lightning strikes (blasts made at their target): none listed, one, two, three.
    struct Case {
        std::vector<Vector3> foes;
        std::vector<int> strikesOn;  // strikes made at each listed enemy, or at the aim centre
    } cases[] = {{{}, {3}},
                 {{{2, 0, 2}}, {3}},
                 {{{2, 0, 2}, {-2, 0, 2}}, {1, 2}},
                 {{{2, 0, 2}, {-2, 0, 2}, {0, 0, 9}}, {1, 1, 1}}};
    for (const Case& c : cases) {
        PetStage s(6);
        std::vector<Vector3> at;
        for (Vector3 p : c.foes) {
            s.Tough(p);
            at.push_back(p);
        }
        // With nobody to aim at, the strikes are expected at the aim point, so that becomes the
        // single place to count at.
        if (at.empty()) at.push_back(Find("Magicmon_AttackPoint")->transform().position());
        Instantiate(MagicmonSkillPrefabs(6)[0], {0, 0.5f, 0}, Quaternion::identity());
        std::vector<int> counted(at.size());
        for (int frame = 0; frame < 150; ++frame) {
            s.engine.Step();
            for (Magicmon_NomeMove* strike : s.All<Magicmon_NomeMove>())
                if (strike->damageCount == 0 && !strike->CompareTag("Counted")) {
                    // The tag marks a strike as counted, because the search finds the same object
                    // again on later frames.
                    strike->gameObject().SetTag("Counted");
                    for (size_t i = 0; i < at.size(); ++i)
                        if (Vector3::Distance(strike->transform().position(), at[i]) < 0.01f) ++counted[i];
                }
        }
        EXPECT_EQ(counted, c.strikesOn) << c.foes.size();
    }
}

TEST(MagicmonSkillObjects, TheFirstSeriesToEndCutsTheOthersShort) {
    // A lightning field told to fire the poison series as well: both make the same blast, the
    // poison series three times (0, 0.5, 1 s) and ends at 1.3 s, after two lightning areas.
    PetStage s(6);
    GameObject* spawner = Instantiate(MagicmonSkillPrefabs(6)[1], {0, 0.5f, 0}, Quaternion::identity());
    // Set before the first frame, so both series start together.
    spawner->GetComponent<Magicmon_Continuity>()->isPosionBall = true;
    Ref<GameObject> kept = spawner;
    s.Run(1.25f);
    EXPECT_TRUE(kept);
    s.Run(0.1f);
    EXPECT_FALSE(kept);
    // Time in which a lightning series still running would make further areas; alone it has ten
    // steps.
    s.Run(1.5f);
    // Three poison blasts and two lightning areas. The blasts outlive their spawner, so they can
    // still be counted here.
    EXPECT_EQ(s.All<Magicmon_NomeMove>().size(), 5u);
}

TEST(MagicmonSkillObjects, ClonesFightOnTheirCycleWithUnchargedShotsAndANewSeriesReplacesThem) {
    PetStage s(8);
    s.Tough({0, 0, 5});
    s.Run(0.5f);
    Instantiate(MagicmonSkillPrefabs(8)[2], {0, 0.5f, 0}, Quaternion::identity());
    // Long enough for all three clones to have been made.
    s.Run(2.2f);
    auto clones = s.All<Magicmon_Alter>();
    ASSERT_EQ(clones.size(), 3u);
    // The clones take the way points in the order they are made, so the first and the third are
    // checked against points 01 and 03.
    EXPECT_EQ(clones[0]->darkmonWayPoint.get(), Find("AlterPoint01"));
    EXPECT_EQ(clones[2]->darkmonWayPoint.get(), Find("AlterPoint03"));
    for (Magicmon_Alter* clone : clones) EXPECT_TRUE(clone->CompareTag("Alter"));
    // Within 5 s every clone has attacked and its shot has flown.
    const float gauge = s.Fill(s.magicmons->magicmongauge);
    bool shot = false;
    for (int i = 0; i < 300 && !shot; ++i) {
        s.engine.Step();
        for (Bullet_Magicmon* b : s.All<Bullet_Magicmon>()) shot = shot || b->isAlter;
    }
    EXPECT_TRUE(shot);
    EXPECT_FLOAT_EQ(s.Fill(s.magicmons->magicmongauge), gauge) << "a clone's hits fill no gauge";
    // A new series removes the three before making its own.
    std::vector<Ref<GameObject>> old;
    // The Refs are taken before the new series starts. Soon after it the old clones must be gone,
    // and after 2.2 s more there are three again, not six.
    for (Magicmon_Alter* clone : s.All<Magicmon_Alter>()) old.emplace_back(&clone->gameObject());
    Instantiate(MagicmonSkillPrefabs(8)[2], {0, 0.5f, 0}, Quaternion::identity());
    s.Run(0.1f);
    for (const Ref<GameObject>& o : old) EXPECT_FALSE(o);
    s.Run(2.2f);
    EXPECT_EQ(s.All<Magicmon_Alter>().size(), 3u);
    s.Run(30);
    EXPECT_TRUE(s.All<Magicmon_Alter>().empty()) << "30 s each";
}

TEST(MagicmonSkillObjects, TheKnifeRingRidesTheHeroHitsEachEntryAndTheNextRingReplacesIt) {
    PetStage s(3);
    // The skill state selects which level's object the event makes; 3 gives the knife ring.
    s.pet->skillState = 3;
    s.events->FrameEvent_IcemonSkillDamage();
    s.engine.Step();
    auto knives = s.All<Magicmon_IceKnife>();
    ASSERT_FALSE(knives.empty());
    // The knives share a ring object that follows the hero. It is held by Ref because the second
    // ring destroys it.
    Ref<GameObject> ring = knives[0]->rootPosition;
    s.hero->transform().SetPosition({10, 0, 10});
    s.engine.Step();
    EXPECT_FLOAT_EQ(ring->transform().position().x, 10);
    EnemyDieResult& foe = s.Tough({60, 0, 60});
    Transform* blade = ring->transform().GetChild(0);
    // The position is read through a function each time, since the blade keeps moving with the
    // ring. Three hits are expected, one for each entry.
    EXPECT_EQ(s.HitsOnEntries(foe, [&] { return blade->position(); }), 3);
    // A knife deals three tenths of a roll in whole numbers: 38 x 3 / 10 is 11, so three hits stay
    // within 33.
    EXPECT_LE(Dealt(foe), 3 * (kHigh * 3 / 10));
    s.pet->skillState = 3;
    s.events->FrameEvent_IcemonSkillDamage();
    s.engine.Step();
    EXPECT_FALSE(ring) << "the old ring goes first";
    EXPECT_FALSE(s.All<Magicmon_IceKnife>().empty());
    // After a little over 50 s the second ring has run out as well.
    s.Run(50.1f);
    EXPECT_TRUE(s.All<Magicmon_IceKnife>().empty());
}

TEST(MagicmonSkillObjects, PoisonBallsHomeOrDriftTickEveryOnePointTwoAndBurstWhenDone) {
    PetStage s(4);
    const Prefab ball = SubShot(MagicmonSkillPrefabs(4)[0]);
    // Untargeted within 2.0 of the aim point: gone on its first frame.
    const Vector3 aim = Find("Magicmon_AttackPoint")->transform().position();
    // Starts 1.5 from the aim point, inside the limit of 2.0.
    Ref<GameObject> near = Instantiate(ball, aim + Vector3{1.5f, 0, 0}, Quaternion::identity());
    near->GetComponent<Magicmon_PoisonBall>()->isNoneTarget = true;
    s.engine.Step();
    // The second frame leaves time for the removal to take effect.
    s.engine.Step();
    EXPECT_FALSE(near);
    // Homing: a fixed step each frame, a tick at once and every 1.2 s, and a burst once the
    // target is gone.
    EnemyDieResult& foe = s.Tough({20, 0, 20});
    // The ball starts 0.5 from its target, close enough for a tick on the first frame.
    GameObject* homing = Instantiate(ball, {20, 0, 20.5f}, Quaternion::identity());
    auto* poison = homing->GetComponent<Magicmon_PoisonBall>();
    poison->target = &foe.gameObject();
    s.engine.Step();
    const int first = Dealt(foe);
    // A tick is at least 15 hundredths of the lowest roll: 28 x 15 / 100 is 4 in whole numbers.
    EXPECT_GE(first, kLow * 15 / 100);
    // At 1.1 s the second tick is not due yet; the 0.2 s that follow carry the ball past 1.2 s.
    s.Run(1.1f);
    EXPECT_EQ(Dealt(foe), first);
    s.Run(0.2f);
    EXPECT_GT(Dealt(foe), first);
    const Vector3 before = homing->transform().position();
    // The target moves far off, so the ball has a full step to make and cannot arrive early.
    foe.transform().root().SetPosition({20, 0, 30});
    s.engine.Step();
    // The step is a tenth of the speed per frame, so the distance covered depends on the number of
    // frames and not on their length.
    EXPECT_NEAR(Vector3::Distance(before, homing->transform().position()), poison->speed * 0.1f, 1e-4f);
    Ref<GameObject> kept = homing;
    // The target's whole object goes, root included, which leaves the ball with nothing to follow.
    Destroy(&foe.transform().root().gameObject());
    s.engine.Step();
    s.engine.Step();
    EXPECT_FALSE(kept);
}

TEST(MagicmonSkillObjects, TornadosWanderNearTheirCentreHitEachEntryAndLastTwentyFiveSeconds) {
    PetStage s(7);
    Instantiate(MagicmonSkillPrefabs(7)[0], {0, 0.5f, 0}, Quaternion::identity());
    // The barrage makes its three tornados within this time; its spawner lasts 1.3 s.
    s.Run(1.4f);
    auto tornados = s.All<Magicmon_TornadoMove>();
    ASSERT_EQ(tornados.size(), 3u);
    Magicmon_TornadoMove* t = tornados[0];
    ASSERT_TRUE(t->centerPoint);
    const Vector3 centre = t->centerPoint->transform().position();
    for (int i = 0; i < 10; ++i) {
        s.Run(0.5f);
        // Each new patrol point must lie within 15 of the centre; the extra 0.01 allows for
        // rounding. Ten samples over 5 s catch several choices.
        EXPECT_LE(Vector3::Distance(t->patrolPoint, centre), 15.01f);
    }
    EnemyDieResult& foe = s.Tough({60, 0, 60});
    EXPECT_EQ(s.HitsOnEntries(foe, [&] { return t->transform().position(); }), 3);
    // This is 18 s. With the 6.4 s already run and the time the entries took, it is meant to stop
    // shortly before the first tornado's 25 s are over.
    s.Run(25 - 6.5f - 0.5f);
    EXPECT_EQ(s.All<Magicmon_TornadoMove>().size(), 3u);
    s.Run(2);
    EXPECT_TRUE(s.All<Magicmon_TornadoMove>().empty());
}

TEST(MagicmonSkillObjects, EveryKindsSkillEventsMakeTheirLevelsObjectAndLobsAimAtTheTarget) {
    using Event = void (BattleMagicmon_Event::*)();
    // Ordered by kind, so kind k is found at index k - 1.
    const Event kinds[] = {&BattleMagicmon_Event::FrameEvent_FiremonSkillDamage,
                           &BattleMagicmon_Event::FrameEvent_StonemonSkillDamage,
                           &BattleMagicmon_Event::FrameEvent_IcemonSkillDamage,
                           &BattleMagicmon_Event::FrameEvent_PoisonmonSkillDamage,
                           &BattleMagicmon_Event::FrameEvent_MechamonSkillDamage,
                           &BattleMagicmon_Event::FrameEvent_LightningmonSkillDamage,
                           &BattleMagicmon_Event::FrameEvent_WindmonSkillDamage,
                           &BattleMagicmon_Event::FrameEvent_DarkmonSkillDamage};
    for (int kind = 1; kind <= 8; ++kind)
        for (int level = 1; level <= 3; ++level) {
            PetStage s(kind);
            // Taken before the event and compared right after it with no frame in between, so the
            // new objects can only come from the event itself.
            const size_t before = s.engine.objectCount();
            s.pet->skillState = level;
            (s.events->*kinds[kind - 1])();
            EXPECT_GT(s.engine.objectCount(), before) << kind << " " << level;
            // For a kind and level that makes no lobbed shot the list is empty and nothing is
            // checked here. For the others the event must have set both ends already, since no
            // frame has run.
            for (Magicmon_Parabola* lob : s.All<Magicmon_Parabola>()) {
                EXPECT_EQ(lob->StartPos.get(), s.events->normalAttackPoint.get());
                EXPECT_EQ(lob->DestPos.get(), Find("Magicmon_AttackPoint")) << "no target: the aim point";
            }
        }
}

}  // namespace
}  // namespace vrpg
