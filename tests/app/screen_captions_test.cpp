// Every window of every shipped scene, opened one at a time with all it holds showing, reads in
// the player's language: no object name stands in for a text, and no English is left in a
// Korean or Japanese game.
#include <gtest/gtest.h>

#include "app/front/front_view.h"
#include "core/state/player_base_data.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "scenes/castle_front_scene.h"
#include "scenes/ending_scene.h"
#include "scenes/game_scenes.h"
#include "scenes/ranked_battle_scene.h"
#include "scenes/ranked_lobby_scene.h"
#include "scenes/village_scene.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// Shows `o` and everything under it, and returns what was hidden so it can be hidden again.
void ShowAll(GameObject& o, std::vector<GameObject*>& shown) {
    if (!o.activeSelf()) {
        o.SetActive(true);
        shown.push_back(&o);
    }
    for (Transform* child : o.transform().children()) ShowAll(child->gameObject(), shown);
}

struct ScreenCaptionsTest : testing::GameFixture {
    ScreenCaptionsTest() {
        engine.Service<Application>().SetInternetReachability(NetworkReachability::NotReachable);
        RegisterGameScenes(engine.scenes());
    }

    // Each window of the scene's screen canvases, wholly shown by itself, in a game played in
    // `language`; what the view shows wrong, by window.
    std::vector<std::string> Faults(const std::string& scene, int language) {
        LogCapture quiet;
        const SystemLanguage phone[] = {SystemLanguage::Korean, SystemLanguage::English,
                                        SystemLanguage::Japanese};
        engine.Service<Application>().SetSystemLanguage(phone[language - 1]);
        player().selectLanguage = language;
        player().playerName = "Hong";
        player().dogName = "Bori";
        player().villageName = "Maple Hill";
        player().gameOpeningCheck = 1;
        player().quest_SelectNumber = 0;
        player().quest_ProgressCheck = 1;
        player().DataSave();  // a scene that loads reads the player file
        engine.LoadSceneNow(scene);
        engine.RunFrames(2);
        std::vector<GameObject*> windows;
        for (GameObject* root : engine.AllObjects())
            if (const Canvas* canvas = root->GetComponent<Canvas>();
                canvas && !root->transform().parent() &&
                canvas->renderMode == CanvasRenderMode::ScreenSpace && root->activeInHierarchy())
                for (Transform* child : root->transform().children()) windows.push_back(&child->gameObject());
        std::vector<std::string> faults;
        for (GameObject* window : windows) {
            // The title's logos, one per language: the title shows the player's.
            if (window->name().starts_with("TitleText_")) continue;
            std::vector<GameObject*> shown;
            ShowAll(*window, shown);
            const FrontView view = BuildFrontView(engine);
            for (const std::string& t : NamesShownAsCaptions(view))
                faults.push_back(window->name() + ": name " + t);
            for (const std::string& t : EnglishLeftovers(view))
                faults.push_back(window->name() + ": English " + t);
            for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->SetActive(false);
        }
        return faults;
    }
};

TEST_F(ScreenCaptionsTest, EveryWindowOfEveryShippedSceneReadsInThePlayersLanguage) {
    const std::string scenes[] = {"TitleScene",       "OpeningScene",         kVillageSceneName,
                                  "WhisperingForest", "SpiderCave",           kCastleFrontSceneName,
                                  "Business_Land",    "Business_Sea",         "Business_Mine",
                                  "HexagonLobby",     kRankedBattleSceneName, kEndingSceneName};
    for (int language : {1, 2, 3})
        for (const std::string& scene : scenes) {
            ASSERT_NE(engine.scenes().ByName(scene), nullptr) << scene;
            for (const std::string& f : Faults(scene, language))
                ADD_FAILURE() << language << " " << scene << " " << f;
        }
}

}  // namespace
}  // namespace vrpg
