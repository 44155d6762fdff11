// The village scene's facility screens: each villager's facility window opens its screen,
// and each screen wakes with the partners it finds when the village starts.
#include "scenes/village_scene.h"

#include "engine/core/scene.h"
#include "engine/ui/ui_query.h"
#include "facilities/manager_dog.h"
#include "facilities/manager_golem.h"
#include "facilities/manager_pet.h"
#include "facilities/manager_restaurant.h"
#include "facilities/manager_smithy.h"
#include "facilities/manager_training.h"
#include "tests/support/game_fixture.h"
#include "village/ui_npc_state_window.h"

namespace vrpg {
namespace {

class VillageSceneTest : public testing::GameFixture {
protected:
    VillageSceneTest() {
        player().gameOpeningCheck = 1;
        engine.scenes().Register(kVillageSceneIndex, kVillageSceneName, BuildVillageScene);
        engine.LoadSceneNow(kVillageSceneIndex);
        engine.Step();
        windows = FindWithTag("UIManager")->GetComponent<UI_NpcStateWindow>();
    }
    template <class Screen>
    Screen* ScreenOn(const char* holder) {
        GameObject* o = engine.Find(holder);
        return o ? o->GetComponent<Screen>() : nullptr;
    }
    // A talk shows the facility window; its button opens the screen, seen at the next poll.
    bool OpensFromItsVillager(FacilityScreen& screen, int npcId, const char* button) {
        windows->ShowNpcTrafficWindow(npcId);
        const UiPressResult pressed = PressButton(engine, button);
        EXPECT_EQ(pressed, UiPressResult::Pressed) << ToString(pressed);
        engine.Step();
        const bool opened = screen.isCheck && screen.screenWindow()->activeSelf();
        // The talk ends (as the avatar walking away ends it) and the screen is closed.
        windows->isTrafficShow = false;
        screen.screenWindow()->SetActive(false);
        engine.Step();
        return opened;
    }
    UI_NpcStateWindow* windows = nullptr;
};

TEST_F(VillageSceneTest, EveryFacilityWindowOpensItsScreen) {
    struct Case {
        const char* holder;
        FacilityScreen* screen;
        int npcId;
        const char* button;
    } cases[] = {
        {"trainingScreen", ScreenOn<Manager_Training>("trainingScreen"), 2, "TrainingGroundButton"},
        {"restaurantScreen", ScreenOn<Manager_Restaurant>("restaurantScreen"), 4, "RestaurantButton"},
        {"magicmonScreen", ScreenOn<Manager_Pet>("magicmonScreen"), 6, "MagicmonShopButton"},
        {"golemScreen", ScreenOn<Manager_Golem>("golemScreen"), 7, "GolemWorkshopButton"},
        {"smithyScreen", ScreenOn<Manager_Smithy>("smithyScreen"), 8, "SmithyButton"},
        {"dogScreen", ScreenOn<Manager_Dog>("dogScreen"), 29, "DogTrainerButton"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.screen, nullptr) << c.holder;
        EXPECT_TRUE(c.screen->mAni) << c.holder;
        EXPECT_TRUE(c.screen->pdata) << c.holder;
        EXPECT_TRUE(OpensFromItsVillager(*c.screen, c.npcId, c.button)) << c.holder;
    }
    EXPECT_TRUE(ScreenOn<Manager_Pet>("magicmonScreen")->vPlayer);
    EXPECT_TRUE(ScreenOn<Manager_Smithy>("smithyScreen")->eManager);
}

}  // namespace
}  // namespace vrpg
