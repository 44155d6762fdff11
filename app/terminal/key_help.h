#pragma once
// The keys of the terminal front end, as `--help` lists them.
#include <string>

namespace vrpg {

std::string KeyHelpText();

}  // namespace vrpg
