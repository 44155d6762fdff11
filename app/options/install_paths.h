#pragma once
// Where the game's own files are: found from the executable, so an installed or moved game
// starts wherever it is run from.
#include <filesystem>
#include <string>

namespace vrpg {

// The folder of the running executable; empty when the system does not say.
std::filesystem::path ExecutableFolder();
// The content folder: <exe folder>/../share/village-rpg when it holds the tables (an
// installed game), else `builtIn` (the source tree's, for a build run in place).
std::string ContentFolder(const std::filesystem::path& exeFolder, const std::string& builtIn);

}  // namespace vrpg
