#pragma once
// The player's data folder must take writes before the game starts: a game that cannot save
// would play on and lose everything at the end.
#include <string>

namespace vrpg {

// Creates the folder when it is missing and proves it takes a file by writing and removing
// one. Returns what went wrong, for the player to read, or an empty string.
[[nodiscard]] std::string PrepareDataFolder(const std::string& dir);

}  // namespace vrpg
