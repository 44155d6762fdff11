/*
 * Checks the quit dialog: how it stops time, what its end button and an app pause write to disk,
 * and when the ad cool-down runs. Each registered scene builds the same dialog, so differences
 * between scenes come from the scene index. Open loads a scene and fetches its GameEnd, and must
 * come before a test uses end. Saving is judged by whether the two save files exist in the
 * fixture's folder, so tests delete them just before the action they examine.
 */
#include "core/shell/game_end.h"

#include <gtest/gtest.h>

#include "core/scene/method_names.h"
#include "core/state/save_system.h"
#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui_query.h"
#include "prefabs/quit_dialog.h"
#include "prefabs/ui_kit.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;

// Sees the app's quit callbacks, to tell what was saved before them.
class QuitWitness : public Component {
    // The callback is optional: with none set, a quit passes through without effect here.
    VRPG_COMPONENT(QuitWitness)
    std::function<void()> onQuit;
    void OnApplicationQuit() override {
        if (onQuit) onQuit();
    }
};

// Scenes 2, 55, 56 and a stage (3), each with the quit dialog.
struct GameEndTest : testing::GameFixture {
    GameEnd* end = nullptr;
    QuitWitness* witness = nullptr;  // made before the dialog, so it hears the quit first

    GameEndTest() {
        // The builder runs at every load of its scene, so witness is replaced along with the
        // scene's objects.
        for (auto [index, name] :
             {std::pair{2, "Village"}, {55, "HexagonLobby"}, {56, "HexagonBattle"}, {3, "Stage"}})
            engine.scenes().Register(index, name, [this] {
                witness = &NewObject("QuitWitness")->AddComponent<QuitWitness>();
                BuildQuitDialog(UiRoot("Canvas"));
            });
    }
    void Open(int scene) {
        engine.LoadSceneNow(scene);
        end = engine.FindObjectOfType<GameEnd>();
        // A fatal assertion in a helper leaves the helper alone; the calling test goes on.
        ASSERT_NE(end, nullptr);
    }
    bool Press(std::string_view key) { return PressButton(engine, key) == UiPressResult::Pressed; }
    bool Exists(std::string_view name) const { return fs::exists(folder.path() / name); }
    // Loading a scene or an earlier step may have written files, which would make a later
    // existence check meaningless. Removing a file that does not exist is harmless.
    void ForgetFiles() {
        fs::remove(folder.path() / "playersave.sav");
        fs::remove(folder.path() / "hexagonsave.sav");
    }
    bool BothSaved() const { return Exists("playersave.sav") && Exists("hexagonsave.sav"); }
    bool NoneSaved() const { return !Exists("playersave.sav") && !Exists("hexagonsave.sav"); }
    Application& app() { return engine.Service<Application>(); }
    InputSystem& input() { return engine.Service<InputSystem>(); }
};

TEST_F(GameEndTest, HoldingTheBackKeyStopsTimeUnderTheDialogUntilCancel) {
    Open(2);
    EXPECT_FALSE(end->endGameWindow->activeSelf());
    input().SetKey(KeyCode::Escape, true);
    // The key stays down over several frames, so a handler that toggled the dialog every frame
    // would be caught.
    engine.RunFrames(3);
    EXPECT_EQ(engine.timeScale(), 0);
    EXPECT_TRUE(end->endGameWindow->activeSelf());
    EXPECT_EQ(end->endGameText[0]->text, "Quit the game?");
    EXPECT_EQ(end->endGameText[1]->text, "Quit");
    EXPECT_EQ(end->endGameText[2]->text, "Cancel");
    input().SetKey(KeyCode::Escape, false);
    engine.RunFrames(3);
    EXPECT_TRUE(end->endGameWindow->activeSelf());  // open until a button is pressed
    EXPECT_EQ(engine.timeScale(), 0);
    ASSERT_TRUE(Press(method::kButtonEvent_Cancel));
    EXPECT_EQ(engine.timeScale(), 1);
    EXPECT_FALSE(end->endGameWindow->activeSelf());
    EXPECT_FALSE(app().quitRequested());
}

struct EndButtonCase {
    int scene;
    bool saves;
};
// Joins the fixture with a parameter, so each row gets its own engine and save folder.
struct GameEndByScene : GameEndTest, ::testing::WithParamInterface<EndButtonCase> {};

TEST_P(GameEndByScene, TheEndButtonSavesByScene) {
    Open(GetParam().scene);
    ForgetFiles();
    // The dialog must be open before its end button can be pressed.
    input().TapKey(KeyCode::Escape);
    engine.Step();
    // The end button's own save happens before the app's quit, which saves again.
    bool savedBeforeQuit = false;
    // Records what is on disk at the moment the quit is announced, which separates the button's
    // save from the later one.
    witness->onQuit = [&] { savedBeforeQuit = BothSaved(); };
    ASSERT_TRUE(Press(method::kButtonEvent_End));
    EXPECT_EQ(savedBeforeQuit, GetParam().saves);
    EXPECT_TRUE(app().quitRequested());
    EXPECT_TRUE(BothSaved()) << "the quit saves in every scene";
    EXPECT_FALSE(end->endGameWindow->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Scenes, GameEndByScene,
                         ::testing::Values(EndButtonCase{2, true}, EndButtonCase{55, true},
                                           EndButtonCase{56, true}, EndButtonCase{3, false}));

// The battle's gains are taken off the totals: 1000 - 300 = 700 gold and 400 - 50 = 350
// experience. The values are read back from the file, so subtracting after the save would fail.
TEST_F(GameEndTest, EndingARankedBattleTakesBackItsLootBeforeSaving) {
    Open(56);
    player().currentGold = 1000;
    player().currentSpiritExp = 400;
    DataManager::Instance()->_hexagonData->hexagonGetTotalGoldAmount = 300;
    DataManager::Instance()->_hexagonData->hexagonGetTotalExpAmount = 50;
    end->ButtonEvent_End();
    auto saved = SaveSystem::LoadData(folder.path());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentGold, 700);
    EXPECT_EQ(saved->currentSpiritExp, 350);
}

TEST_F(GameEndTest, PausingSavesInTheVillageAndTheLobbyOnlyAndResumingNever) {
    for (int scene : {2, 55, 56, 3}) {
        Open(scene);
        ForgetFiles();
        app().Pause(true);
        EXPECT_EQ(BothSaved(), scene == 2 || scene == 55) << scene;
        // Clears what the pause wrote, so a file found after resuming could come from the resume
        // alone.
        ForgetFiles();
        app().Pause(false);
        EXPECT_TRUE(NoneSaved()) << scene;
    }
}

TEST_F(GameEndTest, TheAdCoolDownStopsAtNineHundredAndStandsStillWhileTimeDoes) {
    Open(2);
    player().adsCountTime = 899.5f;
    // 899.5 + 1 would be 900.5, so the count has to be cut to 900.
    engine.Step(1.0f);
    EXPECT_EQ(player().adsCountTime, 900);
    engine.Step(1.0f);
    EXPECT_EQ(player().adsCountTime, 900);

    player().adsCountTime = 100;
    engine.RunSeconds(1);
    EXPECT_NEAR(player().adsCountTime, 101, 1e-3f);
    input().TapKey(KeyCode::Escape);  // the dialog holds time at 0
    engine.RunSeconds(1);
    // The wider tolerance leaves room for the frame that handles the key, about 0.017 s, before
    // time stands still.
    EXPECT_NEAR(player().adsCountTime, 101, 0.02f);
}

TEST_F(GameEndTest, TheAdCoolDownStandsStillOfflineEvenWhenTheNetworkComesBack) {
    app().SetInternetReachability(NetworkReachability::NotReachable);
    Open(2);
    player().adsCountTime = 100;
    engine.RunSeconds(1);
    // The scene was loaded while offline, and a connection gained afterwards does not start the
    // count.
    app().SetInternetReachability(NetworkReachability::CarrierDataNetwork);
    engine.RunSeconds(1);
    EXPECT_EQ(player().adsCountTime, 100);
}

}  // namespace
}  // namespace vrpg
