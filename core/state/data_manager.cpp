/*
 * Keeps one state object alive across scenes: the first to wake claims the instance, copies the
 * tables, finds or adds both records and loads them, while a later copy destroys itself.
 */
#include "core/state/data_manager.h"

#include "core/tables/content_tables.h"
#include "engine/core/engine.h"

namespace vrpg {

void DataManager::Awake() {
    DataManager* current = _instance.get();
    // An instance already on its way out does not count, so the newcomer takes its place.
    if (current && current != this && !current->gameObject().destroyPending()) {
        Destroy(&gameObject());
        return;
    }
    // The instance and its tables must be set before the loads below, because
    // PlayerBaseData::DataLoad clamps the loaded values against Tables().
    _instance = this;
    static_cast<DataTables&>(*this) = gameObject().engine().Service<ContentTables>().tables();
    _playerData = GetComponent<PlayerBaseData>();
    if (!_playerData) _playerData = &gameObject().AddComponent<PlayerBaseData>();
    _hexagonData = GetComponent<HexagonBaseData>();
    if (!_hexagonData) _hexagonData = &gameObject().AddComponent<HexagonBaseData>();
    _playerData->DataLoad();
    _hexagonData->HexagonDataLoad();
    DontDestroyOnLoad(&gameObject());
}

const DataTables& DataManager::Tables() {
    if (DataManager* dm = Instance()) return *dm;
    // Static, so the returned reference stays valid after the call.
    static const DataTables empty;
    return empty;
}

void BuildStateObject(GameObject& root) {
    root.SetTag(kDataManagerTag);
    root.AddComponent<PlayerBaseData>();
    root.AddComponent<HexagonBaseData>();
    root.AddComponent<DataManager>();
}

}  // namespace vrpg
