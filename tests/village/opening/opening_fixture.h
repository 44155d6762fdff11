#pragma once
// Engine, a fresh save folder and the state object: the ground every opening-phase test
// stands on. Objects are added by the test itself, then the engine is stepped.
#include <gtest/gtest.h>

#include "core/state/data_manager.h"
#include "core/state/save_system.h"
#include "core/state/state_settings.h"
#include "engine/core/engine.h"
#include "tests/support/test_files.h"

namespace vrpg::testing {

struct OpeningWorld : ::testing::Test {
    TempFolder folder;
    Engine engine;
    PlayerBaseData* pdata = nullptr;

    OpeningWorld() {
        engine.Service<StateSettings>().dataFolder = folder.path();
        BuildStateObject(*engine.NewObject("DataManager"));
        pdata = DataManager::Instance()->_playerData;
        pdata->currentLevel = 1;
        pdata->selectLanguage = 2;
    }
    std::filesystem::path PlayerFile() const { return folder.path() / SaveSystem::kPlayerFileName; }
    GameObject* Object(const char* name, bool active = true) {
        GameObject* o = engine.NewObject(name);
        o->SetActive(active);
        return o;
    }
};

}  // namespace vrpg::testing
