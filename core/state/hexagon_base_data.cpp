#include "core/state/hexagon_base_data.h"

#include "core/state/save_status.h"
#include "core/state/save_system.h"
#include "core/state/state_settings.h"

namespace vrpg {

void HexagonBaseData::HexagonDataInitialize() {
    ApplyHexagonDefaults(*this);
    HexagonDataSave();
}

void HexagonBaseData::HexagonDataSave() {
    // A failed save is logged, recorded in the status for the player's notice and leaves the
    // old file; play goes on.
    static_cast<void>(
        SaveSystem::HexagonSaveData(*this, StateSettingsOf(*this).dataFolder, &SaveStatusOf(*this)));
}

void HexagonBaseData::HexagonDataLoad() {
    if (auto record = SaveSystem::HexagonLoadData(StateSettingsOf(*this).dataFolder, &SaveStatusOf(*this)))
        CopyHexagonData(*record, *this);
}

}  // namespace vrpg
