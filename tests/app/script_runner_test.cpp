/*
 * Runs short scripts against a real GameSession and checks the exit code, the printed output and
 * the game time they took. The fixture registers three small scenes: a field with a form and a
 * villager, a scene whose label appears after a second, and one with a joystick. Run parses a
 * script and hands it to RunScript, whose output gathers in one stream, so tests that run several
 * scripts empty it in between. The expect-state test uses a session of its own, without these
 * scenes.
 */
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
#include "tests/support/test_files.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

// The scene below binds its button to ButtonEvent_Greet by name, so the name given to
// RegisterMethods must match the one given to BindMethod.
class Greeter : public Component {
    VRPG_COMPONENT(Greeter)
    static void RegisterMethods(MethodTable& t) { t.Add("ButtonEvent_Greet", &Greeter::ButtonEvent_Greet); }
    Ref<InputField> input;
    Ref<GameObject> cover;
    void ButtonEvent_Greet() {
        // Reads the field at the moment of the press, so what a script typed beforehand ends up in
        // the label, blanks included.
        UiLabel(gameObject(), "Greeting", "<b>Hello, " + input->text() + "</b>", {640, 100}, {400, 40});
        // From here on the cover lies over the button, which a later press in the same session has
        // to notice.
        cover->SetActive(true);
    }
};

// Shows "Ready" once a second of game time has passed since its first frame.
class ReadyLater : public Component {
    VRPG_COMPONENT(ReadyLater)
    bool shown = false;
    // Negative means not begun, because 0 is a valid game time. The clock may already be well past
    // zero when the scene loads, so the second is counted from the first Update.
    float begun = -1;
    void Update() override {
        if (begun < 0) begun = Time::time();
        // Once shown is set the label is not added again, however long the scene runs.
        if (shown || Time::time() - begun < 1.0f) return;
        shown = true;
        UiLabel(gameObject(), "ReadyLabel", "Ready", {640, 600}, {200, 40});
    }
};

struct ScriptRunnerTest : ::testing::Test {
    // The folder carries the test's name, so tests running side by side do not share their save
    // files.
    fs::path data =
        fs::temp_directory_path() /
        ("vrpg-runner-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    GameOptions options;
    std::unique_ptr<GameSession> session;
    std::ostringstream out;

    ScriptRunnerTest() {
        // Clears what an interrupted earlier run may have left, since a stale save would change
        // what the session finds.
        fs::remove_all(data);
        fs::create_directories(data);
        options.dataDir = data.string();
        options.seed = 1;
        options.contentDir = VRPG_CONTENT_DIR;
        // The session gets its scenes from this callback in place of the game's own. The tests
        // start out in Field, number 0, and load the others by number.
        session = std::make_unique<GameSession>(options, [](SceneRegistry& scenes) {
            scenes.Register(0, "Field", [] {
                GameObject* hero = NewObject("Hero");
                hero->SetTag("Player");
                GameObject* npc = NewObject("Caley");
                npc->SetTag("NPC");
                // The hero stays at the origin, so the villager is 10 away along x and goto has a
                // distance to cover.
                npc->transform().SetPosition({10, 0, 0});
                GameObject& ui = UiRoot("Canvas");
                auto& greeter = ui.AddComponent<Greeter>();
                GameObject& window = UiPanel(ui, "Window", {640, 360}, {600, 400});
                // FirstName is created before NickName, which makes them input fields 1 and 2 when
                // a script names them by place. The greeting reads the second.
                UiInputField(window, "FirstName", {640, 450}, {300, 40}, 0);
                greeter.input = &UiInputField(window, "NickName", {640, 400}, {300, 40}, 0);
                UiButton(window, "GreetButton", "Greet", {640, 300}, {200, 50})
                    .onClick.BindMethod(greeter, "ButtonEvent_Greet");
                // Added after the window so that it lies over it, and hidden until the greeting
                // shows it.
                greeter.cover = &UiCover(ui, "BlockWindow");
                greeter.cover->SetActive(false);
            });
            scenes.Register(6, "Later", [] { UiRoot("Canvas").AddComponent<ReadyLater>(); });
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
                // The pad starts hidden, but the area holding the Joystick stays active, so the
                // stick can still be found and used.
                stick.pad->SetActive(false);
            });
        });
        // Start returns an error text, which is empty when all went well.
        EXPECT_EQ(session->Start(), "");
    }
    ~ScriptRunnerTest() override {
        // The session is ended before its data folder is removed.
        session.reset();
        fs::remove_all(data);
    }
    // Returns RunScript's exit code: 0 when each line held, 1 when one failed. A parse error is
    // reported with EXPECT, so the test goes on with the commands that were parsed.
    int Run(const std::string& text) {
        ScriptParseResult parsed = ParseScript(text);
        EXPECT_EQ(parsed.error, "");
        return RunScript(*session, parsed.commands, out);
    }
};

TEST_F(ScriptRunnerTest, RunsToTheEndWhenEveryExpectationHolds) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the script looks for it. One letter is no valid save, but expect-file without a field
    // asks only whether the file exists.
    std::ofstream(data / "playersave.sav") << "x";
    EXPECT_EQ(Run("expect-scene Field\nexpect-scene 0\nwait 0.5\nframes 3\ngoto Caley\nshow\n"
                  "expect-file playersave.sav\n"),
              0)
        << out.str();
    // Only wait and frames pass game time: 0.5 s and 3 frames of 1/60 s make 0.55 s. The goto,
    // show and expect lines add nothing.
    EXPECT_NEAR(session->engine().time(), 0.5f + 3 / 60.0f, 1e-4f);
    Vector3 hero = session->engine().FindWithTag("Player")->transform().position();
    EXPECT_NEAR(hero.x, 10 - kGotoDistance, 1e-5f);  // on the hero's side of the villager
    EXPECT_NE(out.str().find("villager Caley"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("script finished"), std::string::npos);
}

TEST_F(ScriptRunnerTest, TypesIntoFieldsByPlaceOrNameAndPressesLikeATap) {
    // The quotes keep the blanks around Bo. "Hello, " ends in one blank and the typed text begins
    // with two, hence the three in the expected text. The button is pressed here by the name of
    // its method, and further down by its own.
    EXPECT_EQ(Run("type 2 \"  Bo \"\ntype FirstName Al\npress ButtonEvent_Greet\nexpect-text Hello,   Bo \n"),
              0)
        << out.str();
    out.str("");
    // The block window the greeting showed now covers the button.
    EXPECT_EQ(Run("press GreetButton\n"), 1);
    EXPECT_NE(out.str().find("button covered: GreetButton"), std::string::npos) << out.str();
    out.str("");
    // The cover blocks presses but does not hide the fields, so both still count as shown.
    EXPECT_EQ(Run("type 3 x\n"), 1);
    EXPECT_NE(out.str().find("there is no input field 3 (2 shown)"), std::string::npos) << out.str();
}

TEST_F(ScriptRunnerTest, TheStickWalksTheHeroForItsSecondsAndLetsGo) {
    session->engine().LoadSceneNow(5);
    EXPECT_EQ(Run("stick 1 0 1\nwait 1\n"), 0) << out.str();
    // The script waits a second after the stick's own second. A stick that was not let go would
    // carry the hero on to about -20 instead of -10. The tolerance is one frame of travel, 10
    // times 1/60, or about 0.17.
    Vector3 hero = session->engine().FindWithTag("Player")->transform().position();
    // Speed 10 for one second, toward world -x for a push to the right; then it stops.
    EXPECT_NEAR(hero.x, -10, 10 * session->engine().frameStep() + 1e-3f);
    EXPECT_NEAR(hero.z, 0, 1e-3f);
    EXPECT_FALSE(session->holdingStick());
    out.str("");
    session->engine().LoadSceneNow(0);
    EXPECT_EQ(Run("stick 0 1 1\n"), 1);
    EXPECT_NE(out.str().find("there is no joystick in this scene"), std::string::npos);
    // A dialog hides the stick for a while (the opening's first words do): hidden, not missing.
    out.str("");
    session->engine().LoadSceneNow(5);
    // Hides the object that holds the Joystick, which must give a different message from a scene
    // that has none.
    session->engine().FindObjectOfType<Joystick>()->gameObject().SetActive(false);
    EXPECT_EQ(Run("stick 0 1 1\n"), 1);
    EXPECT_NE(out.str().find("the stick is hidden while this window is open"), std::string::npos)
        << out.str();
}

TEST_F(ScriptRunnerTest, UntilAndLoopWaitForWhatTheGameDecides) {
    const Engine& e = session->engine();
    const float step = e.frameStep();
    // until steps single frames: it stops on the frame the label appears.
    session->engine().LoadSceneNow(6);
    float start = e.time();
    EXPECT_EQ(Run("until 5 expect-text Ready\n"), 0) << out.str();
    // One second of waiting, give or take the frame on which the label's count starts and the one
    // on which it is noticed.
    EXPECT_NEAR(e.time() - start, 1.0f, 2 * step);
    // A loop looks before each pass: whole passes of 25 frames until it holds.
    session->engine().LoadSceneNow(6);
    start = e.time();
    // A pass of 25 frames lasts about 0.42 s, so the label is missing after two passes, at 0.83 s,
    // and there after the third, at 1.25 s. The upper limit below allows one whole pass past the
    // second and one frame more.
    EXPECT_EQ(Run("loop 5 until expect-text Ready\nframes 25\nend\nexpect-text Ready\n"), 0) << out.str();
    EXPECT_GE(e.time() - start, 1.0f - 1e-4f);
    EXPECT_LE(e.time() - start, 1.0f + 26 * step);

    const struct {
        const char* script;
        const char* seen;
        float seconds;  // game time the failure took
    } failures[] = {
        {"until 0.5 expect-text Never\nexpect-scene Later\n",
         "FAILED at line 1: until 0.5 expect-text Never\n  not within 0.5 s: no visible text contains it",
         0.5f},
        {"loop 2 until expect-text Never\nwait 1\nend\nexpect-scene Later\n",
         "FAILED at line 1: loop 2 until expect-text Never\n  not within 2 s", 2},
        {"loop 2 until expect-text Never\nshow\nend\n", "the loop's lines let no game time pass", 0},
        {"loop 2 until expect-text Never\nwait 0.25\npress Fly\nend\nexpect-scene Later\n",
         "FAILED at line 3: press Fly\n  no such button: Fly", 0.25f},
    };
    for (auto c : failures) {
        // Loading the scene again gives each script a fresh start, and the time is measured from
        // here because the clock is not assumed to be at zero.
        session->engine().LoadSceneNow(6);
        start = e.time();
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.seen), std::string::npos) << out.str();
        // Each line that runs is echoed after "> ", so the missing echo shows that the script
        // stopped.
        EXPECT_EQ(out.str().find("> expect-scene Later"),
                  std::string::npos);  // nothing after the failure ran
        EXPECT_NEAR(e.time() - start, c.seconds, step + 1e-4f) << c.script;
    }
}

TEST_F(ScriptRunnerTest, ExpectFileReadsAFieldOfEitherSaveWithoutTouchingTheFile) {
    // The session has already started by now, so it did not load these copies at its start; the
    // script has to read the values from the files.
    fs::copy_file(fs::path(VRPG_FIXTURES_DIR) / "saves/player-seed1.sav", data / "playersave.sav");
    fs::copy_file(fs::path(VRPG_FIXTURES_DIR) / "saves/hexagon-seed1.sav", data / "hexagonsave.sav");
    std::ofstream(data / "notes.txt") << "not a save";
    EXPECT_EQ(Run("expect-file playersave.sav currentGold 2\n"
                  "expect-file playersave.sav currentShieldDefence 0.55\n"
                  "expect-file playersave.sav dogName ポチ犬1\n"
                  "expect-file hexagonsave.sav hexagonAdsitemIndex 3\n"
                  "expect-file hexagonsave.sav hexagonSoldierAmount[3] 51\n"),
              0)
        << out.str();
    const struct {
        const char* script;
        const char* seen;
    } cases[] = {
        {"expect-file playersave.sav currentGold 3\n", "currentGold in playersave.sav is \"2\""},
        {"expect-file playersave.sav hexagonAdsitemIndex 3\n",
         "the save has no field named hexagonAdsitemIndex"},
        {"expect-file notes.txt currentGold 2\n", "holds neither save record"},
        {"expect-file missing.sav currentGold 2\n", "no file missing.sav in"},
        {"expect-file ../playersave.sav currentGold 2\n", "plain file name"},
    };
    // The second row asks the player save for a field of the hexagon save, so the two records must
    // be told apart. The last row is refused for its path, without looking for the file.
    for (auto c : cases) {
        out.str("");
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(out.str().find(c.seen), std::string::npos) << out.str();
    }
    EXPECT_TRUE(fs::exists(data / "notes.txt"));  // a file that is no save stays where it is
}

// expect-state against the game's own state object: numbers compare as numbers, texts exactly,
// and a wrong value fails saying what the field holds.
TEST(ScriptStateExpectations, HoldOnlyForTheValueTheFieldHas) {
    // Declared before the session, so it is destroyed after it and the folder outlasts the game
    // using it.
    testing::TempFolder data;
    GameOptions options;
    options.dataDir = data.path().string();
    options.seed = 1;
    options.contentDir = VRPG_CONTENT_DIR;
    GameSession session(options);
    ASSERT_EQ(session.Start(), "");
    const struct {
        const char* line;
        bool holds;
        const char* seen;
    } cases[] = {
        {"set currentGold 900\nexpect-state currentGold 900\n", true, ""},
        {"expect-state currentGold 900.0\n", true, ""},
        {"expect-state currentGold 901\n", false, "currentGold is \"900\""},
        {"expect-state currentShieldDefence 0.55\n", true, ""},
        {"expect-state currentShieldDefence 0.5\n", false, "currentShieldDefence is \"0.55\""},
        {"set playerName Hong\nexpect-state playerName Hong\n", true, ""},
        {"expect-state playerName hong\n", false, "playerName is \"Hong\""},
        {"expect-state seeds[0] 1\n", true, ""},
        {"expect-state seeds[0] 2\n", false, "seeds[0] is \"1\""},
        {"expect-state seeds[99] 1\n", false, "there is no [99]"},
        {"expect-state nothing 1\n", false, "no state field named nothing"},
    };
    // The rows share one session and depend on their order: gold set to 900 in the first is what
    // the next two compare with, and "hong" fails against the "Hong" set just before it.
    for (auto c : cases) {
        std::ostringstream out;
        ScriptParseResult parsed = ParseScript(c.line);
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(RunScript(session, parsed.commands, out), c.holds ? 0 : 1) << c.line << out.str();
        EXPECT_NE(out.str().find(c.seen), std::string::npos) << out.str();
    }
}

TEST_F(ScriptRunnerTest, AfterQuitOnlyLookingIsLeft) {
    EXPECT_EQ(Run("quit\nexpect-scene Field\nshow\n"), 0) << out.str();
    out.str("");
    // Quitting lasts beyond the script that asked for it: a second script on the same session can
    // no longer pass time.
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
        // In the first row this line would have held, so its absence from the output shows that
        // the script stopped and did not just skip the failed line.
        EXPECT_EQ(out.str().find("expect-scene Field"), std::string::npos);  // nothing after the failure ran
    }
}

}  // namespace
}  // namespace vrpg
