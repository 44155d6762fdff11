// The step-on rule and the hero's one speech bubble.
#include "stages/pickup_motion.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace vrpg {
namespace {

TEST(PickupMotion, APickupIsTakenOncePerVisitAfterTheHeroHasBeenAway) {
    struct Frame {
        float distance;
        bool taken;
    };
    // Dropped at the hero's feet: nothing until the hero steps away and comes back.
    const Frame frames[] = {{0.2f, false}, {1.4f, false}, {1.5f, false}, {1.49f, true}, {0.1f, false},
                            {1.0f, false}, {3.0f, false}, {0.5f, true},  {2.0f, false}, {1.0f, true}};
    // These two flags carry the visit from frame to frame, so the same pair must go into each
    // call.
    bool isIn = false, isCheck = false;
    for (const Frame& f : frames)
        EXPECT_EQ(StepOntoPickup(f.distance, kPickupReach, isIn, isCheck), f.taken) << f.distance;
}

TEST(PickupMotion, TheHeroShowsOneBubbleAtATime) {
    Engine engine;
    GameObject* hero = engine.NewObject("Hero");
    GameObject* speech = engine.NewObject("SpeechPosition", &hero->transform());
    speech->transform().SetLocalPosition({0, 2.5f, 0});
    Prefab bubble = MakePrefab("Bubble", [](GameObject& root) {
        GameObject* label = root.engine().NewObject("Label", &root.transform());
        label->AddComponent<Text>();
        // The template is inactive, so showing a bubble has to switch it on, as checked below.
        root.SetActive(false);
    });
    ShowHeroSpeech(speech->transform(), bubble, "first");
    engine.Step();
    ShowHeroSpeech(speech->transform(), bubble, "second");
    engine.Step();
    // Counted after a frame, when the first bubble has gone and only the second remains.
    ASSERT_EQ(speech->transform().childCount(), 1);
    GameObject& shown = speech->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(shown.GetComponentInChildren<Text>()->text, "second");
    EXPECT_EQ(shown.transform().localPosition(), Vector3(0, 2.5f, 0));
}

}  // namespace
}  // namespace vrpg
