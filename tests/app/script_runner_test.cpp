#include "app/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "core/scene/joystick.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "prefabs/ui_kit.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

class Greeter : public Component {
    VRPG_COMPONENT(Greeter)
    static void RegisterMethods(MethodTable& t) { t.Add("ButtonEvent_Greet", &Greeter::ButtonEvent_Greet); }
    Ref<InputField> input;
    Ref<GameObject> cover;
    void ButtonEvent_Greet() {
        UiLabel(gameObject(), "Greeting", "<b>Hello, " + input->text() + "</b>", {640, 100}, {400, 40});
        cover->SetActive(true);
    }
};

struct ScriptRunnerTest : ::testing::Test {
    fs::path data =
        fs::temp_directory_path() /
        ("vrpg-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    GameOptions options;
    std::unique_ptr<GameSession> session;
    std::ostringstream out;

    ScriptRunnerTest() {
        fs::remove_all(data);
        fs::create_directories(data);
        options.dataDir = data.string();
        options.seed = 1;
        options.contentDir = VRPG_CONTENT_DIR;
        session = std::make_unique<GameSession>(options, [](SceneRegistry& scenes) {
            scenes.Register(0, "Field", [] {
                GameObject* hero = NewObject("Hero");
                hero->SetTag("Player");
                GameObject* npc = NewObject("Caley");
                npc->SetTag("NPC");
                npc->transform().SetPosition({10, 0, 0});
                GameObject& ui = UiRoot("Canvas");
                auto& greeter = ui.AddComponent<Greeter>();
                GameObject& window = UiPanel(ui, "Window", {640, 360}, {600, 400});
                UiInputField(window, "FirstName", {640, 450}, {300, 40}, 0);
                greeter.input = &UiInputField(window, "NickName", {640, 400}, {300, 40}, 0);
                UiButton(window, "GreetButton", "Greet", {640, 300}, {200, 50})
                    .onClick.BindMethod(greeter, "ButtonEvent_Greet");
                greeter.cover = &UiCover(ui, "BlockWindow");
                greeter.cover->SetActive(false);
            });
            scenes.Register(5, "StickField", [] {
                GameObject* hero = NewObject("Hero");
                hero->SetTag("Player");
                auto& avatar = hero->AddComponent<JoystickAvatar>();
                avatar.playerAgent = &hero->AddComponent<NavMeshAgent>();
                GameObject& ui = UiRoot("Canvas");
                GameObject& area = UiPanel(ui, "StickArea", {320, 360}, {640, 720});
                auto& stick = area.AddComponent<Joystick>();
                stick.player = &avatar;
                stick.pad = &UiPanel(area, "Pad", {200, 200}, {200, 200});
                stick.stick = &UiPanel(*stick.pad, "Knob", {200, 200}, {60, 60});
                stick.pad->SetActive(false);
            });
        });
        EXPECT_EQ(session->Start(), "");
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

TEST_F(ScriptRunnerTest, TypesIntoFieldsByPlaceOrNameAndPressesLikeATap) {
    EXPECT_EQ(Run("type 2 \"  Bo \"\ntype FirstName Al\npress ButtonEvent_Greet\nexpect-text Hello,   Bo \n"),
              0)
        << out.str();
    out.str("");
    // The block window the greeting showed now covers the button.
    EXPECT_EQ(Run("press GreetButton\n"), 1);
    EXPECT_NE(out.str().find("button covered: GreetButton"), std::string::npos) << out.str();
    out.str("");
    EXPECT_EQ(Run("type 3 x\n"), 1);
    EXPECT_NE(out.str().find("there is no input field 3 (2 shown)"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, TheStickWalksTheHeroForItsSecondsAndLetsGo) {
    session->engine().LoadSceneNow(5);
    EXPECT_EQ(Run("stick 1 0 1\nwait 1\n"), 0) << out.str();
    Vector3 hero = session->engine().FindWithTag("Player")->transform().position();
    // Speed 10 for one second, toward world -x for a push to the right; then it stops.
    EXPECT_NEAR(hero.x, -10, 10 * session->engine().frameStep() + 1e-3f);
    EXPECT_NEAR(hero.z, 0, 1e-3f);
    EXPECT_FALSE(session->holdingStick());
    out.str("");
    session->engine().LoadSceneNow(0);
    EXPECT_EQ(Run("stick 0 1 1\n"), 1);
    EXPECT_NE(out.str().find("there is no joystick in this scene"), std::string::npos);
}

TEST_F(ScriptRunnerTest, AfterQuitOnlyLookingIsLeft) {
    EXPECT_EQ(Run("quit\nexpect-scene Field\nshow\n"), 0) << out.str();
    out.str("");
    EXPECT_EQ(Run("wait 1\n"), 1);
    EXPECT_NE(out.str().find("the game has quit"), std::string::npos);
}

TEST_F(ScriptRunnerTest, StopsAtTheFirstFailedLineAndSaysWhatWasSeen) {
    const struct {
        const char* script;
        const char* seen;
    } cases[] = {
        {"wait 0\nexpect-scene TitleScene\nexpect-scene Field\n",
         "FAILED at line 2: expect-scene TitleScene\n  the scene is Field (0)"},
        {"expect-file hexagonsave.sav\n", "no file hexagonsave.sav in"},
        {"expect-file ../outside\n", "plain file name"},
        {"goto Nobody\n", "no active object named or tagged Nobody"},
        {"expect-text Welcome\n", "no visible text contains it; visible: \"Greet\""},
        {"press Fly\n", "no such button: Fly (buttons shown: GreetButton)"},
        {"type Surname x\n", "no input field named Surname"},
        {"expect-gauge Fuel 50\n", "no gauge Fuel at 50%; gauges shown:"},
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
