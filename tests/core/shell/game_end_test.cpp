#include "core/shell/game_end.h"

#include <gtest/gtest.h>

#include "core/state/save_system.h"
#include "engine/app/application.h"
#include "engine/input/input.h"
#include "prefabs/quit_dialog.h"
#include "prefabs/ui_kit.h"
#include "tests/support/game_world.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;
using testing::GameWorld;

// Sees the app's quit callbacks, to tell what was saved before them.
class QuitWitness : public Component {
    VRPG_COMPONENT(QuitWitness)
    std::function<void()> onQuit;
    void OnApplicationQuit() override {
        if (onQuit) onQuit();
    }
};

// Scenes 2, 55, 56 and a stage (3), each with the state object and the quit dialog.
struct QuitScenes {
    std::unique_ptr<GameWorld> world;
    GameEnd* end = nullptr;
    QuitWitness* witness = nullptr;  // made before the dialog, so it hears the quit first

    explicit QuitScenes(NetworkReachability net = NetworkReachability::LocalAreaNetwork)
        : world(std::make_unique<GameWorld>(SystemLanguage::English, net)) {
        for (auto [index, name] : {std::pair{2, "Village"}, {55, "HexagonLobby"}, {56, "HexagonBattle"}, {3, "Stage"}})
            world->RegisterSceneWithState(index, name, [this] {
                witness = &NewObject("QuitWitness")->AddComponent<QuitWitness>();
                BuildQuitDialog(UiRoot("Canvas"));
            });
    }
    void Open(int scene) {
        world->engine.LoadSceneNow(scene);
        end = world->engine.FindObjectOfType<GameEnd>();
        ASSERT_NE(end, nullptr);
        world->player().selectLanguage = 2;
    }
    void ForgetFiles() {
        fs::remove(world->File("playersave.sav"));
        fs::remove(world->File("hexagonsave.sav"));
    }
    bool BothSaved() const { return world->Exists("playersave.sav") && world->Exists("hexagonsave.sav"); }
    bool NoneSaved() const { return !world->Exists("playersave.sav") && !world->Exists("hexagonsave.sav"); }
    Application& app() { return world->engine.Service<Application>(); }
    InputSystem& input() { return world->engine.Service<InputSystem>(); }
};

struct GameEndTest : ::testing::Test, QuitScenes {};

TEST_F(GameEndTest, HoldingTheBackKeyStopsTimeUnderTheDialogUntilCancel) {
    Open(2);
    EXPECT_FALSE(end->endGameWindow->activeSelf());
    input().SetKey(KeyCode::Escape, true);
    world->engine.RunFrames(3);
    EXPECT_EQ(world->engine.timeScale(), 0);
    EXPECT_TRUE(end->endGameWindow->activeSelf());
    EXPECT_EQ(end->endGameText[0]->text, "Quit the game?");
    EXPECT_EQ(end->endGameText[1]->text, "Quit");
    EXPECT_EQ(end->endGameText[2]->text, "Cancel");
    input().SetKey(KeyCode::Escape, false);
    world->engine.RunFrames(3);
    EXPECT_TRUE(end->endGameWindow->activeSelf());  // open until a button is pressed
    EXPECT_EQ(world->engine.timeScale(), 0);
    ASSERT_TRUE(world->Press("ButtonEvent_Cancel"));
    EXPECT_EQ(world->engine.timeScale(), 1);
    EXPECT_FALSE(end->endGameWindow->activeSelf());
    EXPECT_FALSE(app().quitRequested());
}

TEST(GameEnd, TheEndButtonSavesByScene) {
    const struct {
        int scene;
        bool saves;
    } cases[] = {{2, true}, {55, true}, {56, true}, {3, false}};
    for (auto c : cases) {
        QuitScenes fresh;  // a quit is for good: one world per case
        fresh.Open(c.scene);
        fresh.ForgetFiles();
        fresh.input().TapKey(KeyCode::Escape);
        fresh.world->engine.Step();
        // The end button's own save happens before the app's quit, which saves again.
        bool savedBeforeQuit = false;
        fresh.witness->onQuit = [&] { savedBeforeQuit = fresh.BothSaved(); };
        ASSERT_TRUE(fresh.world->Press("ButtonEvent_End")) << c.scene;
        EXPECT_EQ(savedBeforeQuit, c.saves) << c.scene;
        EXPECT_TRUE(fresh.app().quitRequested());
        EXPECT_TRUE(fresh.BothSaved()) << "the quit saves in every scene";
        EXPECT_FALSE(fresh.end->endGameWindow->activeSelf());
    }
}

TEST_F(GameEndTest, EndingARankedBattleTakesBackItsLootBeforeSaving) {
    Open(56);
    world->player().currentGold = 1000;
    world->player().currentSpiritExp = 400;
    world->hexagon().hexagonGetTotalGoldAmount = 300;
    world->hexagon().hexagonGetTotalExpAmount = 50;
    end->ButtonEvent_End();
    auto saved = SaveSystem::LoadData(world->folder.path());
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
        ForgetFiles();
        app().Pause(false);
        EXPECT_TRUE(NoneSaved()) << scene;
    }
}

TEST_F(GameEndTest, TheAdCoolDownStopsAtNineHundredAndStandsStillWhileTimeDoes) {
    Open(2);
    world->player().adsCountTime = 899.5f;
    world->engine.Step(1.0f);
    EXPECT_EQ(world->player().adsCountTime, 900);
    world->engine.Step(1.0f);
    EXPECT_EQ(world->player().adsCountTime, 900);

    world->player().adsCountTime = 100;
    world->engine.RunSeconds(1);
    EXPECT_NEAR(world->player().adsCountTime, 101, 1e-3f);
    input().TapKey(KeyCode::Escape);  // the dialog holds time at 0
    world->engine.RunSeconds(1);
    EXPECT_NEAR(world->player().adsCountTime, 101, 0.02f);
}

struct OfflineGameEndTest : ::testing::Test, QuitScenes {
    OfflineGameEndTest() : QuitScenes(NetworkReachability::NotReachable) {}
};

TEST_F(OfflineGameEndTest, TheAdCoolDownStandsStillOfflineEvenWhenTheNetworkComesBack) {
    Open(2);
    world->player().adsCountTime = 100;
    world->engine.RunSeconds(1);
    app().SetInternetReachability(NetworkReachability::CarrierDataNetwork);
    world->engine.RunSeconds(1);
    EXPECT_EQ(world->player().adsCountTime, 100);
}

}  // namespace
}  // namespace vrpg
