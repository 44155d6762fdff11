#include "core/state/player_base_data.h"

#include "core/state/data_manager.h"
#include "core/state/loaded_ranges.h"
#include "core/state/save_status.h"
#include "core/state/save_system.h"
#include "core/state/state_settings.h"

namespace vrpg {

void PlayerBaseData::DataInitialize() {
    ApplyFirstRunDefaults(*this, StateSettingsOf(*this).systemLanguage);
    DataSave();
}

void PlayerBaseData::DataSave() {
    // A failed save is logged, recorded in the status for the player's notice and leaves the
    // old file; play goes on.
    static_cast<void>(SaveSystem::SaveData(*this, StateSettingsOf(*this).dataFolder, &SaveStatusOf(*this)));
}

void PlayerBaseData::DataLoad() {
    if (auto record = SaveSystem::LoadData(StateSettingsOf(*this).dataFolder, &SaveStatusOf(*this))) {
        CopyPlayerData(*record, *this);
        ClampLoadedPlayer(*this, DataManager::Tables());
    }
}

}  // namespace vrpg
