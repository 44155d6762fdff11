#pragma once
// The live player state as a component of the state object. Every field of PlayerState is
// public and used directly by the game.
#include "core/state/player_state.h"
#include "engine/core/component.h"

namespace vrpg {

class PlayerBaseData : public Component, public PlayerState {
    VRPG_COMPONENT(PlayerBaseData)

    // First run: every field to its first-run value, the language from the device, then
    // the player file is written.
    void DataInitialize();
    // Writes the player file from the live state.
    void DataSave();
    // Reads the player file into the live state; a missing or unreadable file changes nothing.
    void DataLoad();
};

}  // namespace vrpg
