/*
 * Sets up the app's data path, language and service address, then builds the state object and
 * gives its player the first-run values.
 */
#include "tests/support/web_game_fixture.h"

#include "core/state/data_manager.h"
#include "core/state/player_state.h"
#include "engine/core/log.h"
#include "tests/support/shipped_content.h"

namespace vrpg::testing {

WebGameFixture::WebGameFixture() {
    app().SetPersistentDataPath(folder.path().string());
    app().SetSystemLanguage(SystemLanguage::English);
    UseOwnService();
    // The tables must be in the engine before the state object is built, and player() works only
    // after that, through DataManager's instance.
    UseShippedContent(engine);
    LogCapture quiet;  // no save files yet: the state object says so
    BuildStateObject(*engine.NewObject("DataManager"));
    ApplyFirstRunDefaults(player(), SystemLanguage::English);
}

PlayerBaseData& WebGameFixture::player() { return *DataManager::Instance()->_playerData; }

void WebGameFixture::SetServiceHost(const std::string& url) {
    app().SetSetting(std::string(AppSettingKeys::ServiceHost), url);
}

void WebGameFixture::UseOwnService() {
    SetServiceHost("http://127.0.0.1:" + std::to_string(service.port()));
}

}  // namespace vrpg::testing
