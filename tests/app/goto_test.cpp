// A goto reaches the one that was named, not a villager standing beside it.
#include <gtest/gtest.h>

#include "app/game_session.h"
#include "engine/core/engine.h"
#include "tests/support/test_files.h"

namespace vrpg {
namespace {

TEST(GotoTest, TheHeroStandsWhereOnlyTheNamedVillagerIsWithinReach) {
    testing::TempFolder folder;
    GameOptions options;
    options.dataDir = folder.path().string();
    options.contentDir = VRPG_CONTENT_DIR;
    options.reachability = "none";
    GameSession session(options, [](SceneRegistry& scenes) {
        scenes.Register(0, "Square", [] {
            NewObject("Hero")->SetTag("Player");
            auto place = [](const char* name, const char* tag, Vector3 at) {
                GameObject* o = NewObject(name);
                o->SetTag(tag);
                o->transform().SetPosition(at);
            };
            place("Caley", "Caley", {10, 0, 0});
            place("Eliza", "NPC", {8.5f, 0, 1.2f});  // beside the way the hero comes from
            place("Sign", "Untagged", {-10, 0, 0});
        });
    });
    ASSERT_EQ(session.Start(), "");
    GameObject* hero = session.engine().FindWithTag("Player");
    auto at = [&](const char* name) { return session.engine().Find(name)->transform().position(); };

    ASSERT_EQ(session.Goto("Caley"), "");
    EXPECT_NEAR(Vector3::Distance(hero->transform().position(), at("Caley")), 1.5f, 1e-4f);
    EXPECT_GE(Vector3::Distance(hero->transform().position(), at("Eliza")), 2.5f);

    // Nobody near: straight on the side the hero comes from.
    Vector3 from = hero->transform().position();
    ASSERT_EQ(session.Goto("Sign"), "");
    Vector3 expected = at("Sign") + (from - at("Sign")).normalized() * 1.5f;
    EXPECT_LT(Vector3::Distance(hero->transform().position(), expected), 1e-4f);
}

}  // namespace
}  // namespace vrpg
