#include "core/state/hexagon_base_data.h"

#include "core/state/save_system.h"
#include "core/state/state_settings.h"
#include "engine/core/engine.h"

namespace vrpg {

void HexagonBaseData::HexagonDataInitialize() {
    ApplyHexagonDefaults(*this);
    HexagonDataSave();
}

void HexagonBaseData::HexagonDataSave() {
    SaveSystem::HexagonSaveData(*this, gameObject().engine().Service<StateSettings>().dataFolder);
}

void HexagonBaseData::HexagonDataLoad() {
    if (auto record =
            SaveSystem::HexagonLoadData(gameObject().engine().Service<StateSettings>().dataFolder))
        CopyHexagonData(*record, *this);
}

}  // namespace vrpg
