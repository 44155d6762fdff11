#pragma once
// Where the state object keeps its save files and which language the device runs in: both
// come from the app's settings, so the front end and tests set them in one place.
#include <filesystem>

#include "engine/app/app_settings.h"

namespace vrpg {

class Component;

struct StateSettings {
    std::filesystem::path dataFolder;
    SystemLanguage systemLanguage = SystemLanguage::English;
};

// The settings of the engine the component lives in.
StateSettings StateSettingsOf(const Component& component);

}  // namespace vrpg
