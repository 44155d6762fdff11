#include "app/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "engine/core/engine.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

struct ScriptRunnerTest : ::testing::Test {
    fs::path data = fs::temp_directory_path() /
                    ("vrpg-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    GameOptions options;
    std::unique_ptr<GameSession> session;
    std::ostringstream out;

    ScriptRunnerTest() {
        fs::remove_all(data);
        fs::create_directories(data);
        options.dataDir = data.string();
        options.seed = 1;
        session = std::make_unique<GameSession>(options, [](SceneRegistry& scenes) {
            scenes.Register(0, "Field", [] {
                GameObject* hero = NewObject("Hero");
                hero->SetTag("Player");
                GameObject* npc = NewObject("Caley");
                npc->SetTag("NPC");
                npc->transform().SetPosition({10, 0, 0});
            });
        });
        session->Start();
    }
    ~ScriptRunnerTest() override {
        session.reset();
        fs::remove_all(data);
    }
    int Run(const std::string& text) {
        ScriptParseResult parsed = ParseScript(text);
        EXPECT_EQ(parsed.error, "");
        return RunScript(*session, parsed.commands, out);
    }
};

TEST_F(ScriptRunnerTest, RunsToTheEndWhenEveryExpectationHolds) {
    std::ofstream(data / "playersave.sav") << "x";
    EXPECT_EQ(Run("expect-scene Field\nexpect-scene 0\nwait 0.5\nframes 3\ngoto Caley\nshow\n"
                  "expect-file playersave.sav\n"),
              0)
        << out.str();
    EXPECT_NEAR(session->engine().time(), 0.5f + 3 / 60.0f, 1e-4f);
    Vector3 hero = session->engine().FindWithTag("Player")->transform().position();
    EXPECT_NEAR(hero.x, 10 - kGotoDistance, 1e-5f);  // on the hero's side of the villager
    EXPECT_NE(out.str().find("villager Caley"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("script finished"), std::string::npos);
}

TEST_F(ScriptRunnerTest, StopsAtTheFirstFailedLineAndSaysWhatWasSeen) {
    const struct {
        const char* script;
        const char* seen;
    } cases[] = {
        {"wait 0\nexpect-scene TitleScene\nexpect-scene Field\n", "FAILED at line 2: expect-scene TitleScene\n  the scene is Field (0)"},
        {"expect-file hexagonsave.sav\n", "no file hexagonsave.sav in"},
        {"expect-file ../outside\n", "plain file name"},
        {"goto Nobody\n", "no active object named or tagged Nobody"},
        {"expect-text Welcome\n", "no visible text contains it"},
    };
    for (auto c : cases) {
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.seen), std::string::npos) << out.str();
        EXPECT_EQ(out.str().find("expect-scene Field"), std::string::npos);  // nothing after the failure ran
    }
}

}  // namespace
}  // namespace vrpg
