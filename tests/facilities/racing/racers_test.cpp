// The runners, the goal line and the barrels of the race.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "facilities/racing/manager_racing.h"
#include "facilities/racing/race_parts.h"
#include "facilities/racing/racing_animals.h"
#include "prefabs/race_course.h"
#include "prefabs/sound_manager_prefab.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

struct RacersTest : testing::GameFixture {
    RacersTest() {
        engine.Instantiate(MakePrefab("Build", [](GameObject&) { BuildSoundManager(); }));
    }
    // A runner at the origin facing +z with a model of template `animal` and the given course.
    Racing_Animals& Runner(int animal, std::vector<Vector3> course, Vector3 at = {}) {
        // The model hangs under the runner and its animation and frame events are wired by hand.
        // The point objects are created in course order, which is the order they are run in.
        GameObject* o = engine.NewObject("Runner");
        o->transform().SetPosition(at);
        auto& r = o->AddComponent<Racing_Animals>();
        GameObject* model =
            engine.Instantiate(RaceAnimalPrefab(animal), at, Quaternion::identity(), &o->transform());
        r.ani = model->GetComponent<Animation>();
        r.fEvent = model->GetComponent<Racing_FrameEvent>();
        // Only the kPlayerAnimal template makes a player's runner; the tests use 6 for it and
        // other numbers for rivals.
        r.isPlayer = animal == Manager_Racing::kPlayerAnimal;
        for (Vector3 p : course) {
            GameObject* point = engine.NewObject("Point");
            point->transform().SetPosition(p);
            r.runPoints.emplace_back(point);
        }
        return r;
    }
    GameObject* Tagged(const char* tag, Vector3 at) {
        GameObject* o = engine.NewObject(tag);
        o->SetTag(tag);
        o->transform().SetPosition(at);
        return o;
    }
};

TEST_F(RacersTest, SpeedsComeFromTheTableAndSetTheRunClip) {
    Racing_Animals& r = Runner(0, {{0, 0, 10}});
    // Each pair is a running speed and the playback speed of the "Run" clip. Comparing them as
    // pairs also catches a right speed with the wrong clip rate.
    const std::set<std::pair<float, float>> table{
        {10, 1.3f}, {9, 1.1f}, {8.5f, 1.0f}, {11, 1.5f}, {11.5f, 1.8f}};
    std::set<std::pair<float, float>> seen;
    // The draw is random, so it is repeated until a missing row is very unlikely: with five
    // equally likely rows, the chance of missing one in 60 draws is below 1 in 100,000.
    for (int i = 0; i < 60; ++i) {
        r.RandomSpeed();
        EXPECT_TRUE(r.isPointCheck);
        seen.insert({r.speed, r.ani->State("Run")->speed});
    }
    EXPECT_EQ(seen, table);
}

// The angle passed in is the full width of the cone, so 30 means 15 degrees to each side: 14.9 is
// inside and 20 is outside.
TEST_F(RacersTest, TheLookConeIsThirtyDegreesCentredAhead) {
    Racing_Animals& r = Runner(0, {});
    struct Case {
        float degrees;
        bool inside;
    } cases[] = {{0, true}, {14.9f, true}, {-14.9f, true}, {20, false}, {-20, false}, {180, false}};
    GameObject* target = engine.NewObject("Target");
    for (const Case& c : cases) {
        const float rad = c.degrees * Mathf::Deg2Rad;
        // Sine on x and cosine on z put 0 degrees straight ahead on +z. The distance stays at 2.4,
        // so only the angle differs between cases.
        target->transform().SetPosition({2.4f * std::sin(rad), 0, 2.4f * std::cos(rad)});
        EXPECT_EQ(r.IsInAngle(target->transform(), 30), c.inside) << c.degrees;
    }
}

TEST_F(RacersTest, OtherRunnersJumpVillagersThePlayersRunnerIsBumpedUnlessItJumps) {
    Racing_Animals& other = Runner(0, {{0, 0, 50}});
    // The lanes are 5 apart so that each runner meets only the villager placed in front of it.
    Racing_Animals& own = Runner(6, {{5, 0, 50}}, {5, 0, 0});
    other.isStart = own.isStart = true;
    // A frame without villagers comes first, to show that starting alone does not cause a jump.
    engine.Step();
    EXPECT_FALSE(other.isJump);
    Tagged("NPC", {0, 0, 2.4f});
    Tagged("NPC", {5, 0, 2.4f});
    // At speed 0 neither runner can pass its villager, and the 7.5 read later must have been set
    // by the bump.
    other.speed = own.speed = 0;  // stand still before the villagers
    engine.Step();
    EXPECT_TRUE(other.isJump);
    EXPECT_FALSE(other.isCollision);
    EXPECT_FALSE(own.isJump);  // never jumps by itself
    EXPECT_TRUE(own.isCollision);
    EXPECT_FLOAT_EQ(own.speed, 7.5f);
    EXPECT_FLOAT_EQ(own.ani->State("Run")->speed, 1.0f);
    EXPECT_EQ(TakeSounds().back(), "effect03");
    // 0.35 s is just past the flag's 0.3 s, so the flag is gone while the slow speed remains.
    engine.RunSeconds(0.35f);
    EXPECT_FALSE(own.isCollision);  // the bump's flag lasts 0.3 s; its slow speed stays
    EXPECT_FLOAT_EQ(own.speed, 7.5f);

    // The villager still stands ahead. Setting the jump flag by hand is therefore the only change
    // that can keep the next frame from bumping again.
    own.isJump = true;
    own.speed = 0;
    engine.Step();
    EXPECT_FALSE(own.isCollision);
    // The end of the jump clip lands both flags.
    own.fEvent->FrameEvent_JumpFinish();
    EXPECT_FALSE(own.isJump);
}

TEST_F(RacersTest, OtherRunnersReactToABarrelAheadOnceUntilTheirFlagClears) {
    int jumps = 0, runsInto = 0;
    for (int i = 0; i < 30; ++i) {
        // Each round uses a new runner 100 units further along x, so barrels left by earlier
        // rounds are out of its reach.
        Racing_Animals& r = Runner(0, {{100.0f * static_cast<float>(i + 1), 0, 50}},
                                   {100.0f * static_cast<float>(i + 1), 0, 0});
        Tagged("Barrel", r.transform().position() + Vector3(0, 0, 2.9f));
        r.isStart = true;
        r.speed = 0;
        engine.Step();
        // The flag is set whether the runner jumps or runs into the barrel, so it marks that this
        // runner has already reacted.
        EXPECT_TRUE(r.isCollision);
        (r.isJump ? jumps : runsInto)++;
        // Still set: the next barrel ahead draws nothing.
        r.isJump = false;
        // The jump flag was just cleared by hand and this barrel is even closer, so a jump now
        // could only come from a second reaction.
        Tagged("Barrel", r.transform().position() + Vector3(0, 0, 1));
        engine.Step();
        EXPECT_FALSE(r.isJump);
    }
    // The choice is random, so no exact ratio is expected: over 30 runners, jumping must be the
    // more frequent outcome and running into the barrel must still occur.
    EXPECT_GT(jumps, runsInto);
    EXPECT_GT(runsInto, 0);
}

TEST_F(RacersTest, ABarrelBreaksUnderARunnerThatDoesNotJumpAndLetsAJumperPass) {
    for (bool jumping : {true, false}) {
        Racing_Animals& r = Runner(0, {}, {jumping ? 40.0f : 80.0f, 0, 0});
        r.isJump = jumping;
        // The Ref is kept because the barrel is destroyed in the second round; it then tests
        // false, where a raw pointer would dangle.
        Ref<GameObject> barrel =
            engine.Instantiate(RaceBarrelPrefab(), r.transform().position(), Quaternion::identity());
        Racing_ObstacleBreak* part = barrel->GetComponentInChildren<Racing_ObstacleBreak>();
        ASSERT_NE(part, nullptr);
        // The breaking part may lie up to 2 units from the barrel's root, at ground height. It is
        // moved onto the runner below so that the two are sure to overlap.
        EXPECT_LE(Vector3::Distance(part->transform().position(), barrel->transform().position()),
                  2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(part->transform().position().y, 0);
        part->transform().SetPosition(r.transform().position());
        // Earlier sounds are drained here, so "effect02" can only come from this round.
        TakeSounds();
        engine.Step();
        engine.Step();
        EXPECT_EQ(r.isCollision, !jumping) << jumping;
        // A jumper leaves the part's collider enabled for the next runner, while a break turns it
        // off at once, before the barrel itself disappears.
        EXPECT_EQ(part->sColl->enabled(), jumping) << jumping;
        if (!jumping) {
            EXPECT_FLOAT_EQ(r.speed, 7.5f);
            auto sounds = TakeSounds();
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), "effect02"), sounds.end());
            engine.RunSeconds(1.1f);
            EXPECT_FALSE(barrel);
        }
    }
}

TEST_F(RacersTest, APointReachedTwiceInARowDrawsOneSpeed) {
    // The second point lies 0.1 from the first: reached in the very next frame.
    Racing_Animals& r = Runner(0, {{0, 0, 0}, {0, 0, 0.1f}, {0, 0, 30}});
    r.isStart = true;
    // 6 is not in the speed table, so any draw is bound to change it.
    r.speed = 6;  // the scene's speed until the first draw
    engine.Step();
    EXPECT_EQ(r.currentPoint, 1);
    const float drawn = r.speed;
    EXPECT_NE(drawn, 6);
    // Putting 6 back makes a second draw visible at the next point, which is reached but must
    // leave the speed alone.
    r.speed = 6;
    engine.Step();
    EXPECT_EQ(r.currentPoint, 2);
    EXPECT_FLOAT_EQ(r.speed, 6);  // no second draw
    // The last leg is about 30 units at speed 6, or 5 s, so 6 s is enough to finish and reset the
    // point index to 0.
    engine.RunSeconds(6);
    EXPECT_TRUE(r.isFinish);
    EXPECT_FALSE(r.isStart);
    EXPECT_EQ(r.currentPoint, 0);
}

TEST_F(RacersTest, TheGoalCountsArrivalsOnlyOnceArmed) {
    GameObject* goalObject = engine.Instantiate(MakePrefab("Goal", [](GameObject& root) {
        auto& box = root.AddComponent<BoxCollider>();
        box.isTrigger = true;
        // The box is 40 wide and covers all four lanes, which lie at x = 0, 4, 8 and 12. Its
        // collider starts disabled, so the goal counts nothing until armed.
        box.size = {40, 2, 0.5f};
        box.SetEnabled(false);
        root.AddComponent<Racing_GoalProcess>();
    }));
    goalObject->transform().SetPosition({0, 0, 10});
    auto& goal = *goalObject->GetComponent<Racing_GoalProcess>();
    std::vector<Racing_Animals*> runners;
    for (int animal : {6, 2, 4, 0})
        runners.push_back(&Runner(animal, {{4.0f * static_cast<float>(runners.size()), 0, 20}},
                                  {4.0f * static_cast<float>(runners.size()), 0, 0}));
    // Arming is delayed. The first runner covers the 10 units to the goal in about 1 s, while the
    // collider is still off; after 3.1 s in total it is on.
    goal.ColliderOn();
    runners[0]->isStart = true;
    runners[0]->speed = 10;
    engine.RunSeconds(2);  // crosses before the goal is armed
    EXPECT_TRUE(goal.rankingNumber.empty());
    engine.RunSeconds(1.1f);
    EXPECT_TRUE(goal.bColl->enabled());
    for (size_t i = 1; i < runners.size(); ++i) {
        runners[i]->isStart = true;
        runners[i]->speed = 10;
        // Equal speeds and starts half a second apart fix the order of arrival.
        engine.RunSeconds(0.5f);
    }
    engine.RunSeconds(2);
    // The ranking holds the animal numbers in order of arrival. Runner 6 is absent because it
    // crossed before the goal was armed.
    EXPECT_EQ(goal.rankingNumber, (std::vector<int>{2, 4, 0}));
    goal.GoalReset();
    EXPECT_TRUE(goal.rankingNumber.empty());
    EXPECT_FALSE(goal.bColl->enabled());
}

}  // namespace
}  // namespace vrpg
