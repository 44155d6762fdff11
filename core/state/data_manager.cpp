#include "core/state/data_manager.h"

#include "engine/core/engine.h"

namespace vrpg {

void DataManager::Awake() {
    DataManager* current = _instance.get();
    if (current && current != this && !current->gameObject().destroyPending()) {
        Destroy(&gameObject());
        return;
    }
    _instance = this;
    _playerData = GetComponent<PlayerBaseData>();
    if (!_playerData) _playerData = &gameObject().AddComponent<PlayerBaseData>();
    _hexagonData = GetComponent<HexagonBaseData>();
    if (!_hexagonData) _hexagonData = &gameObject().AddComponent<HexagonBaseData>();
    _playerData->DataLoad();
    _hexagonData->HexagonDataLoad();
    DontDestroyOnLoad(&gameObject());
}

void BuildStateObject(GameObject& root) {
    root.SetTag(kDataManagerTag);
    root.AddComponent<PlayerBaseData>();
    root.AddComponent<HexagonBaseData>();
    root.AddComponent<DataManager>();
}

}  // namespace vrpg
