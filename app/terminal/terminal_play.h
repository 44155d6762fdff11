#pragma once
// Plays the game in this terminal in real time at the engine's frame step.
#include "app/options/game_options.h"

namespace vrpg {

int RunTerminalPlay(const GameOptions& options);

}  // namespace vrpg
