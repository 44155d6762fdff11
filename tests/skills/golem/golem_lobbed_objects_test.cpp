// The fire and iron golems' skill objects: the fire ball's landing burn and its fixed 2-s end,
// the rockets' scattered landings and blasts, the rolling bomb's wander and touches, and the
// skill clips that make them with the fields they need.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/ally_skills.h"
#include "skills/golem/fire_golem_fire_ball.h"
#include "skills/golem/iron_golem_bomb_sphere.h"
#include "skills/golem/iron_golem_roket.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// Hero level 10 (base attack 19) and a level-1 golem (factors 0.5 .. 1): the roll is 9 .. 18.
struct GolemStage : PartyStage {
    // The step after the spawn takes the golem through its first frame, so a test can raise its
    // events or borrow its prefabs straight away. Kind 2 makes fire balls and kind 5 makes rockets
    // and bombs in the tests below.
    explicit GolemStage(int kind) {
        golem = SpawnGolem(kind, 1);
        engine.Step();
    }
    BattleGolem* golem = nullptr;
};

// Counts the HP missing from the maximum, so the result adds up over every hit the foe has taken.
// That is why the bounds below multiply the roll by a number of hits.
int Dealt(EnemyDieResult& foe) { return foe.maxHp - foe.currentHp; }

// A lob from `from` to a marker at `to`, as the golem's event would make it.
template <class Shot>
Shot* Throw(GolemStage& s, int templateIndex, Vector3 from, Vector3 to, float speed) {
    GameObject* start = NewObject("Launch");
    start->transform().SetPosition(from);
    GameObject* aim = NewObject("Aim");
    aim->transform().SetPosition(to);
    GameObject* made = Instantiate(s.golem->skillFxs[static_cast<size_t>(templateIndex)].prefab, from,
                                   Quaternion::identity());
    // The shot may sit on a child of the made object. Tests that watch for removal therefore hold
    // the root and not the shot's own object.
    auto* shot = made->GetComponentInChildren<Shot>(true);
    // Speed and both end points are set before another step runs, so the flight starts from the
    // test's values.
    shot->arc.speed = speed;
    shot->StartPos = start;
    // The two shot types name their aim field differently. The branch is chosen at compile time,
    // so only the field that the type really has is compiled.
    if constexpr (std::is_same_v<Shot, IronGolem_Roket>)
        shot->centerPoint = aim;
    else
        shot->DestPos = aim;
    return shot;
}

TEST(GolemLobbedObjects, TheFireBallBurnsWithinOnePointTwoWhereItLandsAndEndsTwoSecondsLater) {
    GolemStage s(2);
    // The last frame's fall takes the ball a little below the ground: the burn is measured
    // from there.
    EnemyDieResult& in = s.Tough({10, 0, 10});
    // The landing may be up to 0.3 off z = 10, and 11.5 - 10.3 still leaves 1.2, so this foe stays
    // outside the burn.
    EnemyDieResult& out = s.Tough({10, 0, 11.5f});
    // Raised by hand first, so that finding it down after one step proves the throw lowered it.
    s.golems->isSkillPointUp = true;
    auto* ball = Throw<FireGolem_FireBall>(s, 3, {10, 2, 0}, {10, 0, 10}, 1.4f);
    s.engine.Step();
    EXPECT_FALSE(s.golems->isSkillPointUp) << "released at the throw";
    // A Ref turns false once its object is destroyed, which makes it usable after the ball is
    // gone, unlike the raw pointer.
    Ref<GameObject> root = &ball->transform().root().gameObject();
    ASSERT_TRUE(s.RunUntil([&] { return ball->isHit; }, 3));
    EXPECT_NEAR(ball->transform().position().z, 10, 0.3f);
    EXPECT_LT(Vector3::Distance(ball->transform().position(), in.transform().position()), 1.2f);
    // The template doubles the roll of 9 .. 18, so one burn deals 18 .. 36.
    EXPECT_GE(Dealt(in), 2 * 9);
    EXPECT_LE(Dealt(in), 2 * 18) << "roll x the template's 2";
    EXPECT_EQ(Dealt(out), 0);
    s.Run(2.1f);
    EXPECT_FALSE(root);
}

TEST(GolemLobbedObjects, ASlowFireBallShowsItsEndInTheAirAtTwoSecondsAndStillBurnsIfItLandsInTime) {
    struct Case {
        float speed;
        // Both speeds leave the ball in the air at two seconds. At 0.9 it comes down before its
        // removal, while at 0.5 it is removed without having burnt anyone.
        bool burns;
    } cases[] = {{0.9f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        GolemStage s(2);
        EnemyDieResult& foe = s.Tough({10, 0, 10});
        auto* ball = Throw<FireGolem_FireBall>(s, 3, {10, 2, 0}, {10, 0, 10}, c.speed);
        Ref<GameObject> root = &ball->transform().root().gameObject();
        // Just past the two-second mark, when the mesh is already swapped for the ground effect
        // although nothing has landed.
        s.Run(2.05f);
        EXPECT_FALSE(ball->bulletMesh->activeSelf());
        EXPECT_TRUE(ball->groundFx->activeSelf());
        EXPECT_GT(ball->transform().position().y, 0.1f) << "still in the air at " << c.speed;
        // The damage is read only once the object is gone, so a late landing still counts. The foe
        // stands on the aim point, which leaves the flight time as the only thing that decides the
        // burn.
        s.RunUntil([&] { return !root; }, 3);
        EXPECT_EQ(Dealt(foe) > 0, c.burns) << c.speed;
    }
}

TEST(GolemLobbedObjects, ZeroMultiplierBurnsForNothing) {
    GolemStage s(2);
    EnemyDieResult& foe = s.Tough({10, 0, 10});
    auto* ball = Throw<FireGolem_FireBall>(s, 3, {10, 2, 0}, {10, 0, 10}, 1.4f);
    // Replaces the template's 2 while the ball is still in flight. The foe stands on the aim
    // point, so zero damage comes from the multiplier and not from a miss.
    ball->damageValue = 0;
    ASSERT_TRUE(s.RunUntil([&] { return ball->isHit; }, 3));
    EXPECT_EQ(Dealt(foe), 0);
    EXPECT_EQ(ball->damage, 0);
}

TEST(GolemLobbedObjects, RocketsLandWithinTheirScatterOfTheAimAndBlastWithinThree) {
    GolemStage s(5);
    EnemyDieResult& near = s.Tough({0, 0, 20});
    // Ten beyond the aim. Even a rocket that scatters 1.3 towards this foe lands 8.7 short of it,
    // well outside the blast of three.
    EnemyDieResult& far = s.Tough({0, 0, 30});
    for (int k = 0; k < 6; ++k) {
        auto* rocket = Throw<IronGolem_Roket>(s, 0, {0, 2, 0}, {0, 0, 20}, 1.6f);
        // The scatter is narrowed to 1, and the check below allows 1.3 to leave room for where the
        // last frame of flight stops.
        rocket->attackAreaRadius = 1;
        ASSERT_TRUE(s.RunUntil([&] { return rocket->isHit; }, 4));
        const Vector3 p = rocket->transform().position();
        // The height is dropped from the landing point, so only the scatter over the ground is
        // measured.
        EXPECT_LE(Vector3::Distance({p.x, 0, p.z}, {0, 0, 20}), 1.3f);
        EXPECT_GT(rocket->transform().forward().z, 0) << "its nose along its path";
    }
    // Each of the six rockets must reach the near foe, because its scatter is smaller than the
    // blast: 54 .. 108 in total.
    EXPECT_GE(Dealt(near), 6 * 9);
    EXPECT_LE(Dealt(near), 6 * 18);
    EXPECT_EQ(Dealt(far), 0);
}

TEST(GolemLobbedObjects, TheBombWandersNearTheAimPointHitsEachNewTouchAndEndsAfterThirtySeconds) {
    GolemStage s(5);
    s.golem->FrameEvent_BombSphere();
    s.engine.Step();
    auto* bomb = s.Spawned<IronGolem_BombSphere>();
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(bomb->centerPoint) << "the event gives it the aim point";
    // The bomb starts within 4 of the hero, and the extra 0.01 only absorbs rounding.
    EXPECT_LE(Vector3::Distance(bomb->transform().position(), s.hero->transform().position()), 4.01f);
    const Vector3 centre = bomb->centerPoint->transform().position();
    // Samples the wander target over ten seconds, twice a second, and each sample must stay within
    // 17 of the aim point. These ten seconds also count towards the bomb's thirty.
    for (int i = 0; i < 20; ++i) {
        s.Run(0.5f);
        EXPECT_LE(Vector3::Distance(bomb->patrolPoint, centre), 17.01f);
    }
    EnemyDieResult& foe = s.Tough({60, 0, 60});
    EXPECT_EQ(s.HitsOnEntries(foe, [&] { return bomb->transform().position(); }), 3);
    // The product is cut to an int on each touch: 18 x 0.2 = 3.6 gives 3, so three touches deal 9
    // at most.
    EXPECT_LE(Dealt(foe), 3 * 3) << "int(roll x 0.2) per touch";
    Ref<GameObject> kept = &bomb->gameObject();
    s.golems->isSkillPointUp = true;
    // With the ten seconds of wandering this makes 29.5 s, plus the short time the three entries
    // took. That time must stay under half a second, or the bomb would already be gone here.
    s.Run(19.5f);
    EXPECT_TRUE(kept);
    s.Run(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(s.golems->isSkillPointUp);
}

TEST(GolemLobbedObjects, TheFireAndIronGolemsSkillClipsMakeTheirObjectsWithTheirFields) {
    {
        GolemStage s(2);
        // 3 is also the index under which Throw finds the fire ball's prefab.
        s.golem->FrameEvent_ParabolaSkill(3);
        auto* ball = s.Spawned<FireGolem_FireBall>();
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->StartPos.get(), s.golem->attackStartPoint.get());
        EXPECT_EQ(ball->DestPos.get(), s.golem->attackDesPoint.get());
    }
    {
        GolemStage s(5);
        s.golem->FrameEvent_RoketAttack(2.5f);
        auto* rocket = s.Spawned<IronGolem_Roket>();
        ASSERT_TRUE(rocket);
        EXPECT_FLOAT_EQ(rocket->attackAreaRadius, 2.5f);
        EXPECT_EQ(rocket->StartPos.get(), s.golem->attackStartPoint.get());
        EXPECT_EQ(rocket->centerPoint.get(), s.golem->attackDesPoint.get());
    }
    // The skill clips of states 1 and 2 raise them.
    struct Case {
        int kind, state;
        // A plain function pointer lets one table count objects of different types, which works
        // because the lambdas capture nothing.
        size_t (*count)(GolemStage&);
        size_t expected;
    } cases[] = {
        {2, 1, [](GolemStage& s) { return s.engine.FindObjectsOfType<FireGolem_FireBall>().size(); }, 1},
        {5, 1, [](GolemStage& s) { return s.engine.FindObjectsOfType<IronGolem_Roket>().size(); }, 3},
        {5, 2, [](GolemStage& s) { return s.engine.FindObjectsOfType<IronGolem_BombSphere>().size(); }, 1},
    };
    for (const Case& c : cases) {
        GolemStage s(c.kind);
        // One fifth of the gauge per state: 0.2 orders state 1 and 0.4 orders state 2. The limit
        // gauge is filled so that it does not hold the order back.
        s.golems->golemgauge->SetFillAmount(0.2f * static_cast<float>(c.state));
        s.golems->golemLimitGauge->SetFillAmount(1);
        // The golem takes its skill state from the gauge during a step, so this must come before
        // the press.
        s.engine.Step();
        s.golems->ButtonEvent_GolemAttack();
        s.Run(1.0f);
        // Only objects still alive after the second are counted, so the three rockets must all
        // have been fired and none removed yet.
        EXPECT_EQ(c.count(s), c.expected) << c.kind << " " << c.state;
    }
}

}  // namespace
}  // namespace vrpg
