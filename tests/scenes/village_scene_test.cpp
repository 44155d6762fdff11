// The village scene as a player finds it: everyone in place and named, the villagers on the
// move, talks opening the windows, and nothing logged as wrong along the way.
#include "scenes/village_scene.h"

#include <set>

#include "content/tables/row_ids.h"
#include "core/scene/game_layers.h"
#include "core/scene/hide_obstacle.h"
#include "core/scene/method_names.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "facilities/manager_dog.h"
#include "facilities/manager_golem.h"
#include "facilities/manager_pet.h"
#include "facilities/manager_quest.h"
#include "facilities/manager_restaurant.h"
#include "facilities/manager_smithy.h"
#include "facilities/manager_training.h"
#include "tests/support/game_fixture.h"
#include "village/ui_npc_state_window.h"
#include "village/village_player.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

// A facility screen by the name of the object carrying it.
template <class Screen>
FacilityScreen* ScreenOn(Engine& engine, const char* holder) {
    GameObject* o = engine.Find(holder);
    return o ? o->GetComponent<Screen>() : nullptr;
}

struct VillageSceneTest : testing::GameFixture {
    void SetUp() override {
        engine.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        player().gameOpeningCheck = 1;
        DefineGameLayers();  // as the game's scene list does
        engine.scenes().Register(kVillageSceneIndex, kVillageSceneName, BuildVillageScene);
        engine.LoadSceneNow(kVillageSceneIndex);
    }
    GameObject* Hero() { return engine.FindWithTag("Player"); }
    // Beside `o`, with every other villager near it sent off first: where they stand is drawn
    // at the village's load, and one within reach could take the talk.
    void PutHeroBeside(GameObject& o) {
        const Vector3 at = o.transform().position();
        for (GameObject* other : engine.FindGameObjectsWithTag("NPC"))
            if (other != &o && Vector3::Distance(other->transform().position(), at) < 5)
                other->transform().SetPosition(at + Vector3(0, 0, -40));
        Hero()->GetComponent<NavMeshAgent>()->Warp(at + Vector3(1.2f, 0, 0));
    }
};

TEST_F(VillageSceneTest, EveryoneIsInPlaceAndTheVillageRunsWithoutComplaint) {
    for (const char* name : {"UIManager", "SoundManager", "Main Camera", "Hero", "VillageGate", "QuestBoard",
                             "LaraShop", "Lara", "EventWindowRoot", "BusinessStartCheck",
                             "BusinessFinishCheck", "Image_Gold", "Caley", "Albert", "Dog"})
        EXPECT_NE(engine.Find(name), nullptr) << name;
    EXPECT_EQ(engine.Find("GateFx"), nullptr);                      // hidden until the gate opens
    EXPECT_EQ(engine.FindObjectsOfType<DataManager>().size(), 1u);  // the scene's copy gave way

    std::vector<GameObject*> villagers = engine.FindGameObjectsWithTag("NPC");
    ASSERT_EQ(villagers.size(), 23u);
    std::set<int> ids;
    std::vector<Vector3> start;
    for (GameObject* v : villagers) {
        ids.insert(v->GetComponent<NPCFSM>()->npcID);
        start.push_back(v->transform().position());
    }
    EXPECT_EQ(ids.size(), villagers.size());

    LogCapture log;
    engine.RunSeconds(40);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    int moved = 0;
    for (size_t i = 0; i < villagers.size(); ++i)
        if (Vector3::Distance(villagers[i]->transform().position(), start[i]) > 1) ++moved;
    EXPECT_GT(moved, 15);
}

TEST_F(VillageSceneTest, TalkingToTheSmithShowsItsWindowsAndWalkingAwayHidesThem) {
    engine.RunFrames(2);
    auto* windows = engine.Find("UIManager")->GetComponent<UI_NpcStateWindow>();
    GameObject* smith = engine.Find("Vulcan");
    PutHeroBeside(*smith);
    engine.RunFrames(2);
    EXPECT_TRUE(windows->npcStateWindow->activeSelf());
    EXPECT_TRUE(windows->npcSmithyWindow->activeSelf());
    Hero()->GetComponent<NavMeshAgent>()->Warp({0, 0, -70});  // out of everyone's reach
    engine.RunFrames(2);
    EXPECT_FALSE(windows->npcStateWindow->activeSelf());
    EXPECT_FALSE(windows->npcSmithyWindow->activeSelf());
}

TEST_F(VillageSceneTest, AHouseBetweenTheCameraAndTheHeroTurnsSeeThroughUntilTheViewClears) {
    engine.RunFrames(2);  // the camera takes its offset to the hero
    GameObject* camera = engine.Find("Main Camera");
    const Vector3 offset = camera->transform().position() - Hero()->transform().position();
    // The hero and, without its glide over the other houses, the camera.
    auto standAt = [&](Vector3 at) {
        Hero()->GetComponent<NavMeshAgent>()->Warp(at);
        camera->transform().SetPosition(at + offset);
        engine.RunFrames(2);
    };
    auto bodies = engine.FindObjectsOfType<HideObstacle>();
    ASSERT_FALSE(bodies.empty());
    HideObstacle& walls = *bodies.front();
    Renderer& look = *walls.childmaterials.at(0);
    EXPECT_EQ(look.sharedMaterial(), walls.materials[0]);
    // The camera looks down at the hero from behind (+z): two steps north of the house puts
    // the house in its line of sight.
    standAt(walls.transform().position() + Vector3(0, 0, -2));
    EXPECT_EQ(look.sharedMaterial(), walls.materials[1]) << walls.gameObject().name();
    standAt({0, 0, -70});
    EXPECT_EQ(look.sharedMaterial(), walls.materials[0]);
}

TEST_F(VillageSceneTest, TheQuestWindowsButtonOpensTheQuestBoard) {
    engine.RunFrames(2);
    auto* windows = engine.Find("UIManager")->GetComponent<UI_NpcStateWindow>();
    auto* board = engine.Find("UIManager")->GetComponent<Manager_Quest>();
    windows->ShowNpcTrafficWindow(27);
    ASSERT_TRUE(windows->npcQuestWindow->activeSelf());
    ASSERT_EQ(PressButton(engine, "QuestBoardButton"), UiPressResult::Pressed);
    engine.Step();
    EXPECT_TRUE(board->questWindow->activeSelf());
    EXPECT_EQ(board->explanText[1]->text, player().GetQuestDescription(0, 1));
    ASSERT_EQ(PressButton(engine, method::kButtonEvent_ProgressQuest), UiPressResult::Pressed);
    EXPECT_EQ(player().quest_ProgressCheck, 1);
    ASSERT_EQ(PressButton(engine, "QuestCloseButton"), UiPressResult::Pressed);
    engine.Step();
    EXPECT_FALSE(board->questWindow->activeSelf());
}

// The ventures' "Close" stands on their close buttons, and those buttons close the screens.
TEST_F(VillageSceneTest, TheVentureScreensCloseButtonsSayClose) {
    engine.RunFrames(2);
    auto* windows = engine.Find("UIManager")->GetComponent<UI_NpcStateWindow>();
    struct Case {
        int npcId;
        const char* open;
        const char* close;
    } cases[] = {{10, "PortButton", "portCloseButton"},
                 {11, "CarriageButton", "carriageCloseButton"},
                 {14, "MineButton", "mineCloseButton"}};
    for (const Case& c : cases) {
        windows->ShowNpcTrafficWindow(c.npcId);
        ASSERT_EQ(PressButton(engine, c.open), UiPressResult::Pressed) << c.open;
        engine.Step();
        Button* close = FindButton(engine, c.close);
        ASSERT_NE(close, nullptr) << c.close;
        EXPECT_EQ(close->GetComponentInChildren<Text>()->text, Description(desc::kCloseButton)) << c.close;
        ASSERT_EQ(PressButton(engine, c.close), UiPressResult::Pressed);
        engine.Step();
        EXPECT_EQ(FindButton(engine, c.close), nullptr) << c.close;
        windows->isTrafficShow = false;
        engine.Step();
    }
}

TEST_F(VillageSceneTest, EveryFacilityWindowsButtonOpensItsScreen) {
    engine.RunFrames(2);
    auto* windows = engine.Find("UIManager")->GetComponent<UI_NpcStateWindow>();
    struct Case {
        FacilityScreen* screen;
        int npcId;
        const char* button;
    } cases[] = {
        {ScreenOn<Manager_Training>(engine, "trainingScreen"), 2, "TrainingGroundButton"},
        {ScreenOn<Manager_Restaurant>(engine, "restaurantScreen"), 4, "RestaurantButton"},
        {ScreenOn<Manager_Pet>(engine, "magicmonScreen"), 6, "MagicmonShopButton"},
        {ScreenOn<Manager_Golem>(engine, "golemScreen"), 7, "GolemWorkshopButton"},
        {ScreenOn<Manager_Smithy>(engine, "smithyScreen"), 8, "SmithyButton"},
        {ScreenOn<Manager_Dog>(engine, "dogScreen"), 29, "DogTrainerButton"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.screen, nullptr) << c.button;
        EXPECT_TRUE(c.screen->mAni) << c.button;
        windows->ShowNpcTrafficWindow(c.npcId);
        ASSERT_EQ(PressButton(engine, c.button), UiPressResult::Pressed) << c.button;
        engine.Step();
        EXPECT_TRUE(c.screen->isCheck) << c.button;  // the screen saw its window open
        // The talk ends and the screen is closed with its close button.
        windows->isTrafficShow = false;
        c.screen->screenWindow()->SetActive(false);
        engine.Step();
        EXPECT_FALSE(c.screen->isCheck) << c.button;
    }
    // Partners found when the village woke.
    EXPECT_TRUE(engine.Find("magicmonScreen")->GetComponent<Manager_Pet>()->vPlayer);
    EXPECT_TRUE(engine.Find("smithyScreen")->GetComponent<Manager_Smithy>()->eManager);
}

}  // namespace
}  // namespace vrpg
