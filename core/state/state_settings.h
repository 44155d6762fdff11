#pragma once
// Where the state object keeps its save files and which language the device runs in. One
// per engine (engine.Service<StateSettings>()), so every test can point it at a fresh folder.
// The app sets these at start-up from its own settings.
#include <filesystem>

#include "core/state/player_state.h"

namespace vrpg {

class Component;
class Engine;

struct StateSettings {
    explicit StateSettings(Engine&) {}

    std::filesystem::path dataFolder = ".";
    SystemLanguage systemLanguage = SystemLanguage::English;
};

// The settings of the engine the component lives in.
StateSettings& StateSettingsOf(const Component& component);

}  // namespace vrpg
