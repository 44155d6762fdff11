// The village's building sites, guides, opening window and ranked board as the village scene
// places them, in the opening phase and after it.
#include "scenes/village_opening_parts.h"

#include "core/shell/sound_clip_manager.h"
#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_query.h"
#include "facilities/construction/manager_building.h"
#include "ranked/hexagon_board_controller.h"
#include "scenes/not_built_scene.h"
#include "scenes/village_scene.h"
#include "tests/support/game_fixture.h"
#include "village/opening/guidance_process.h"

namespace vrpg {
namespace {

// Builds the village in a chosen opening phase and checks its sign boards, guide markers, music
// and ranked board. Player fields that shape the village, such as finished shops or the level, are
// set before Load, which builds the scene, runs two frames and only then fills screen and
// guidance. Both pointers are null until that call, so SignBoardsShown and Music may be used only
// after it.
struct VillageOpeningTest : testing::GameFixture {
    void Load(int openingCheck) {
        // Load puts the network out of reach each time, so a test that needs a connection has to
        // set it after this call.
        engine.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        player().gameOpeningCheck = openingCheck;
        engine.scenes().Register(kVillageSceneIndex, kVillageSceneName, BuildVillageScene);
        engine.LoadSceneNow(kVillageSceneIndex);
        engine.RunFrames(2);
        screen = engine.Find("UIManager")->GetComponent<Manager_Building>();
        guidance = engine.Find("Guidance")->GetComponent<GuidanceProcess>();
    }
    int SignBoardsShown() const {
        int shown = 0;
        // Reads each board's own active flag, whatever the state of its parents.
        for (const auto& b : screen->signBoards) shown += b->activeSelf() ? 1 : 0;
        return shown;
    }
    std::string Music() const { return screen->sManager->bgmSource->clip->name; }
    Manager_Building* screen = nullptr;
    GuidanceProcess* guidance = nullptr;
};

TEST_F(VillageOpeningTest, InTheOpeningPhaseOnlyTheWelcomeAndCaleysMarkerShow) {
    // Capturing starts before Load so that messages from building the scene count as well as those
    // from the 30 seconds that follow.
    LogCapture log;
    Load(0);
    EXPECT_EQ(screen->signBoards.size(), 25u);
    EXPECT_EQ(SignBoardsShown(), 0);
    EXPECT_EQ(Music(), "music04");
    EXPECT_TRUE(engine.Find("OpeningWindow")->activeSelf());
    EXPECT_TRUE(engine.Find("AllBlockWindow")->activeSelf());
    EXPECT_TRUE(guidance->guide_Caley->activeSelf());
    EXPECT_FALSE(screen->hexagonSignBoard->activeSelf());
    EXPECT_FALSE(screen->hexagonBoardCollider->enabled());
    engine.RunSeconds(30);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(VillageOpeningTest, AfterItEverySiteHasItsBoardAndTheNextShopItsMarker) {
    // With shop 0 built, its building replaces the ruin and the guide moves on to shop 1.
    player().buildingShop[0] = 1;
    Load(1);
    EXPECT_EQ(SignBoardsShown(), 25);
    EXPECT_EQ(Music(), "music00");
    EXPECT_EQ(engine.Find("OpeningWindow"), nullptr);
    EXPECT_TRUE(screen->shop[0]->activeSelf());
    EXPECT_FALSE(screen->shopRuin[0]->activeSelf());
    EXPECT_FALSE(guidance->guide_Caley->activeSelf());
    // Exactly one marker may show, the one at index 1; the message names the index that differs.
    for (int i = 0; i < kGuideCount; ++i) EXPECT_EQ(guidance->guides[i]->activeSelf(), i == 1) << i;
    EXPECT_TRUE(screen->hexagonSignBoard->activeSelf());
    EXPECT_TRUE(screen->hexagonBoardCollider->enabled());
}

TEST_F(VillageOpeningTest, FromLevelTenTheRankedBoardLeadsToTheLobbysScene) {
    // Only the village is registered here, so the fallback is what answers when the lobby's index
    // is loaded.
    engine.scenes().SetFallback(BuildNotBuiltScene);
    player().currentLevel = 10;
    Load(1);
    // Must follow Load, which has just set the network to unreachable.
    engine.Service<Application>().SetInternetReachability(NetworkReachability::LocalAreaNetwork);
    GameObject* board = engine.Find("HexagonBoard");
    engine.FindWithTag("Player")->GetComponent<NavMeshAgent>()->Warp(board->transform().position() +
                                                                     Vector3(1, 0, 0));
    engine.RunFrames(2);
    ASSERT_EQ(PressButton(engine, "HexagonEnterButton"), UiPressResult::Pressed);
    // The scene change is checked after one more frame, once the press has had time to take
    // effect.
    engine.Step();
    EXPECT_EQ(engine.activeSceneIndex(), kRankedLobbyScene);
    // Finding this notice shows that the fallback really built a scene, beyond the active index
    // having changed.
    EXPECT_NE(engine.FindObjectOfType<NotBuiltNotice>(), nullptr);
    EXPECT_EQ(player().hexagonActiveCheck, 1);
}

}  // namespace
}  // namespace vrpg
