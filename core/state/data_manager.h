#pragma once
// The state object's main component: the one instance that carries the game's state for
// the whole run. It sits on an object tagged "DataManager" together with PlayerBaseData and
// HexagonBaseData. The first one created becomes the instance, loads the player file then
// the hexagon file, and survives every scene load; a later copy (a scene that carries its
// own state object) removes itself before any other object of its scene wakes, so a lookup
// of the tag always finds the instance.
#include <limits>

#include "core/scene/tags.h"
#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "core/tables/data_tables.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

// The thirty tables are its fields (playerData ... enemyDialogData), copied from the loaded
// content when this object becomes the instance.
class DataManager : public Component, public DataTables {
    VRPG_COMPONENT(DataManager)

    // The single instance; null before the first state object is created.
    static DataManager* Instance() { return _instance.get(); }
    // The instance's tables, or empty tables (each read logs a content error) before one exists.
    static const DataTables& Tables();

    // Ahead of every other component, so a duplicate is gone before anyone looks it up.
    int executionOrder() const override { return std::numeric_limits<int>::min(); }
    void Awake() override;

    PlayerBaseData* _playerData = nullptr;
    HexagonBaseData* _hexagonData = nullptr;

  private:
    static inline Ref<DataManager> _instance;
};

// Fills an object as the state object: the tag and the three components.
void BuildStateObject(GameObject& root);

}  // namespace vrpg
