#pragma once
// `village-rpg save ...`: inspect and repair save files.
//   save dump FILE                          print the record in FILE as JSON
//   save write player|hexagon IN.json OUT.sav   write a record from such JSON
// Returns the exit code: 0 done, 1 a bad file or bad JSON (said on err), 2 a bad command line.
#include <iosfwd>
#include <span>
#include <string>

namespace vrpg {

// args are the words after "save".
int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace vrpg
