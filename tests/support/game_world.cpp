/*
 * Sets up an engine as a device would start it, with settings, content and scenes, but builds no
 * state object itself. A scene has to provide that before the accessors are used.
 */
#include "tests/support/game_world.h"

#include <stdexcept>

#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/ui/ui_query.h"
#include "scenes/game_scenes.h"
#include "tests/support/shipped_content.h"

namespace vrpg::testing {

GameWorld::GameWorld(SystemLanguage language, NetworkReachability reachability) {
    AppSettings settings;
    settings.persistentDataPath = folder.path().string();
    settings.systemLanguage = language;
    settings.internetReachability = reachability;
    engine.Service<Application>().Configure(settings);
    UseShippedContent(engine);
    RegisterGameScenes(engine.scenes());
}

PlayerBaseData& GameWorld::player() const {
    DataManager* dm = DataManager::Instance();
    // Throwing makes a test that asks too early fail with a clear message instead of following a
    // null pointer.
    if (!dm || !dm->_playerData) throw std::logic_error("no state object");
    return *dm->_playerData;
}

HexagonBaseData& GameWorld::hexagon() const {
    DataManager* dm = DataManager::Instance();
    if (!dm || !dm->_hexagonData) throw std::logic_error("no state object");
    return *dm->_hexagonData;
}

bool GameWorld::Press(std::string_view key) { return PressButton(engine, key) == UiPressResult::Pressed; }

void GameWorld::RegisterSceneWithState(int buildIndex, const std::string& name, SceneBuilder more) {
    // The builder is copied into the scene because it runs at a later load.
    engine.scenes().Register(buildIndex, name, [more] {
        // The state object comes first so that the added builder can already use it.
        BuildStateObject(*NewObject("DataManager"));
        if (more) more();
    });
}

}  // namespace vrpg::testing
