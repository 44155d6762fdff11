#include "core/state/hexagon_base_data.h"

#include "core/state/save_system.h"
#include "core/state/state_settings.h"

namespace vrpg {

void HexagonBaseData::HexagonDataInitialize() {
    ApplyHexagonDefaults(*this);
    HexagonDataSave();
}

void HexagonBaseData::HexagonDataSave() {
    // A failed save is logged and leaves the old file; play goes on, as it would on a phone.
    static_cast<void>(SaveSystem::HexagonSaveData(*this, StateSettingsOf(*this).dataFolder));
}

void HexagonBaseData::HexagonDataLoad() {
    if (auto record = SaveSystem::HexagonLoadData(StateSettingsOf(*this).dataFolder))
        CopyHexagonData(*record, *this);
}

}  // namespace vrpg
