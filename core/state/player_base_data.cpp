#include "core/state/player_base_data.h"

#include "core/state/save_system.h"
#include "core/state/state_settings.h"
#include "engine/core/engine.h"

namespace vrpg {

void PlayerBaseData::DataInitialize() {
    ApplyFirstRunDefaults(*this, gameObject().engine().Service<StateSettings>().systemLanguage);
    DataSave();
}

void PlayerBaseData::DataSave() {
    SaveSystem::SaveData(*this, gameObject().engine().Service<StateSettings>().dataFolder);
}

void PlayerBaseData::DataLoad() {
    if (auto record =
            SaveSystem::LoadData(gameObject().engine().Service<StateSettings>().dataFolder))
        CopyPlayerData(*record, *this);
}

}  // namespace vrpg
