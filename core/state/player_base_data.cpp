#include "core/state/player_base_data.h"

#include "core/state/save_system.h"
#include "core/state/state_settings.h"

namespace vrpg {

void PlayerBaseData::DataInitialize() {
    ApplyFirstRunDefaults(*this, StateSettingsOf(*this).systemLanguage);
    DataSave();
}

void PlayerBaseData::DataSave() {
    // A failed save is logged and leaves the old file; play goes on, as it would on a phone.
    static_cast<void>(SaveSystem::SaveData(*this, StateSettingsOf(*this).dataFolder));
}

void PlayerBaseData::DataLoad() {
    if (auto record = SaveSystem::LoadData(StateSettingsOf(*this).dataFolder)) CopyPlayerData(*record, *this);
}

}  // namespace vrpg
