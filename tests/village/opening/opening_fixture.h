#pragma once
// Engine, a fresh save folder, the shipped tables and the state object: the ground every
// opening-phase test stands on. Objects are added by the test itself, then the engine is
// stepped.
#include <gtest/gtest.h>

#include "core/state/data_manager.h"
#include "core/state/save_system.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/support/shipped_content.h"
#include "tests/support/test_files.h"

namespace vrpg::testing {

struct OpeningWorld {
    TempFolder folder;
    Engine engine;
    PlayerBaseData* pdata = nullptr;

    OpeningWorld() {
        Application& app = engine.Service<Application>();
        app.SetPersistentDataPath(folder.path().string());
        UseShippedContent(engine);
        LogCapture quiet;  // no save files yet
        BuildStateObject(*engine.NewObject("DataManager"));
        pdata = DataManager::Instance()->_playerData;
        ApplyFirstRunDefaults(*pdata, SystemLanguage::English);
    }
    std::filesystem::path PlayerFile() const { return folder.path() / SaveSystem::kPlayerFileName; }
    GameObject* Object(const char* name, bool active = true, GameObject* parent = nullptr) {
        GameObject* o = engine.NewObject(name, parent ? &parent->transform() : nullptr);
        o->SetActive(active);
        return o;
    }
    std::string Description(int n) const { return pdata->GetDescription(n); }
};

}  // namespace vrpg::testing
