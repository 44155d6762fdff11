#pragma once
// The fixture for tests of whole screens: an engine with a fresh data folder, the device's
// settings, the shipped content and the game's scenes (others can be registered on top);
// the state object is reached as screens reach it.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/app/app_settings.h"
#include "engine/core/engine.h"
#include "tests/support/test_files.h"

namespace vrpg::testing {

struct GameWorld {
    TempFolder folder;
    Engine engine;

    explicit GameWorld(SystemLanguage language = SystemLanguage::English,
                       NetworkReachability reachability = NetworkReachability::LocalAreaNetwork);

    // The state object's live state (it must exist).
    PlayerBaseData& player() const;
    HexagonBaseData& hexagon() const;
    std::filesystem::path File(std::string_view name) const { return folder.path() / name; }
    bool Exists(std::string_view name) const { return std::filesystem::exists(File(name)); }
    // Presses as a tap would: false when the button is missing, hidden, disabled or covered.
    bool Press(std::string_view buttonOrHandler);
    // A scene of `buildIndex` with its own state object copy, for screens that expect one.
    void RegisterSceneWithState(int buildIndex, const std::string& name, SceneBuilder more = {});
};

}  // namespace vrpg::testing
