// The distance switch wakes an enemy body as the hero comes near and puts it to sleep again.
#include "stages/follow_object.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

// Drives a FollowObject that sits beside the body it switches, under the same root, so putting the
// body to sleep does not stop the switch that has to wake it. The tests move the hero or set
// flags, step the engine, then read the body's active flag or the switch's own position.
struct FollowObjectTest : ::testing::Test {
    Engine engine;
    GameObject* hero = nullptr;
    GameObject* body = nullptr;
    FollowObject* follow = nullptr;

    FollowObjectTest() {
        hero = engine.NewObject("Hero");
        hero->SetTag("Player");
        GameObject* root = engine.NewObject("Enemy");
        body = engine.NewObject("Body", &root->transform());
        GameObject* sw = engine.NewObject("DistanceSwitch", &root->transform());
        follow = &sw->AddComponent<FollowObject>();
        follow->target = body;
        body->transform().SetPosition({40, 0, 0});
    }
};

TEST_F(FollowObjectTest, BodySleepsBeyondTheRangeAndWakesWithinIt) {
    engine.Step();
    EXPECT_FALSE(body->activeSelf());
    // The switch still moves to its target in the frame that puts the body to sleep.
    EXPECT_EQ(follow->transform().position(), Vector3(40, 0, 0));

    // The range is 28 and strict. With the body at 40, a hero at 12 is exactly 28 away and the
    // body sleeps, while 12.01 leaves 27.99 and wakes it.
    struct Step {
        float heroX;
        bool awake;
    } steps[] = {{11, false}, {12.01f, true}, {30, true}, {12, false}, {-5, false}, {39, true}};
    for (const Step& s : steps) {
        hero->transform().SetPosition({s.heroX, 0, 0});
        engine.Step();
        EXPECT_EQ(body->activeSelf(), s.awake) << "hero at " << s.heroX;
    }
}

TEST_F(FollowObjectTest, CastleMonstersAreFollowedButNeverSwitched) {
    follow->isDefence = true;
    engine.Step();
    EXPECT_TRUE(body->activeSelf());
    body->transform().SetPosition({3, 0, 7});
    engine.Step();
    EXPECT_EQ(follow->transform().position(), Vector3(3, 0, 7));
}

TEST_F(FollowObjectTest, NothingHappensWithoutAHero) {
    Destroy(hero);
    engine.RunFrames(3);
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(FollowObjectTest, BipRootFollowTakesTheTargetByTag) {
    GameObject* bip = engine.NewObject("Bip");
    bip->SetTag("PVPBipRoot");
    bip->transform().SetPosition({100, 0, 0});
    // The tagged object replaces the target set in the fixture: bip at 100 goes to sleep, and
    // body, though 40 away, is no longer switched.
    follow->isBipRootFollow = true;
    follow->isPvp = true;
    engine.Step();
    EXPECT_FALSE(bip->activeSelf());
    EXPECT_TRUE(body->activeSelf());
}

}  // namespace
}  // namespace vrpg
