// The character controller's collide-and-slide: walls stop and slide it, ground holds it and
// reports grounded, a ledge within the step offset is climbed and a higher one is not.
#include "engine/physics/character_controller.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace vrpg {
namespace {

struct ControllerWorld {
    Engine engine;
    CharacterController* hero = nullptr;
    ControllerWorld() {
        Solid({0, -0.5f, 0}, {100, 1, 100});  // the floor, its top at y = 0
        GameObject* o = engine.NewObject("hero");
        hero = &o->AddComponent<CharacterController>();
        hero->center = {0, 1, 0};  // feet at the object's position
        o->transform().SetPosition({0, 0.01f, 0});
        engine.Step(0.1f);
    }
    BoxCollider& Solid(Vector3 at, Vector3 size, bool trigger = false) {
        GameObject* o = engine.NewObject("solid");
        o->transform().SetPosition(at);
        auto& box = o->AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    Vector3 at() const { return hero->transform().position(); }
};

TEST(CharacterController, GroundHoldsItAndAWallStopsItsWalk) {
    ControllerWorld s;
    uint8_t flags = s.hero->Move({0, -1, 0});
    EXPECT_TRUE(s.hero->isGrounded());
    EXPECT_TRUE(flags & CollisionBelow);
    EXPECT_NEAR(s.at().y, 0, 0.01f) << "stands on the floor, not in it";

    s.Solid({3, 1.5f, 0}, {1, 3, 10});                         // a wall whose face is at x = 2.5
    s.Solid({0, 1, 0}, {0.1f, 0.1f, 0.1f}, /*trigger*/ true);  // triggers never stop it
    flags = s.hero->Move({5, -0.1f, 0});
    EXPECT_TRUE(flags & CollisionSides);
    EXPECT_NEAR(s.at().x, 2.0f, 0.02f) << "its radius short of the wall";
    EXPECT_TRUE(s.hero->isGrounded());
}

TEST(CharacterController, AlongAWallAMoveSlidesInsteadOfStopping) {
    ControllerWorld s;
    s.Solid({3, 1.5f, 0}, {1, 3, 10});
    s.hero->transform().SetPosition({2.0f, 0.01f, 0});
    s.hero->Move({1, 0, 1});  // into the wall and along it
    EXPECT_NEAR(s.at().x, 2.0f, 0.02f);
    EXPECT_NEAR(s.at().z, 1.0f, 0.05f);
}

TEST(CharacterController, ALedgeWithinTheStepOffsetIsClimbedAHigherOneIsNot) {
    struct Case {
        float ledge;
        bool climbed;
    };
    for (Case c : {Case{0.2f, true}, Case{0.6f, false}}) {
        ControllerWorld w;
        w.hero->stepOffset = 0.3f;
        w.Solid({3, c.ledge / 2, 0}, {2, c.ledge, 4});  // a block from x = 2 to 4
        for (int i = 0; i < 10; ++i) w.hero->Move({0.3f, -0.05f, 0});
        EXPECT_EQ(w.at().x > 2.5f, c.climbed) << c.ledge << " at " << w.at().x;
        if (c.climbed) {
            EXPECT_NEAR(w.at().y, c.ledge, 0.05f) << c.ledge;
        }
        EXPECT_TRUE(w.hero->isGrounded()) << c.ledge;
    }
}

TEST(CharacterController, WithNothingInTheWayItMovesTheWholeMotionAndReportsItsVelocity) {
    ControllerWorld s;
    s.engine.Step(0.5f);
    uint8_t flags = s.hero->Move({1, 2, 3});
    EXPECT_EQ(flags, CollisionNone);
    EXPECT_FALSE(s.hero->isGrounded());
    EXPECT_NEAR(s.at().x, 1, 1e-4f);
    EXPECT_NEAR(s.at().y, 2.01f, 1e-4f);
    EXPECT_NEAR(s.hero->velocity().z, 6, 1e-3f);
}

}  // namespace
}  // namespace vrpg
