#pragma once
// Plays a script against a running game, writing a transcript: each command as it runs,
// what `show` sees, and for a failed expectation the line and what was seen instead.
#include <iosfwd>
#include <vector>

#include "app/options/game_options.h"
#include "app/script/script.h"

namespace vrpg {

class GameSession;

// 0 when every command ran and every expectation held, 1 at the first that did not.
int RunScript(GameSession& session, const std::vector<ScriptCommand>& commands, std::ostream& out);
// Reads and parses options.scriptPath, starts the game at its title and plays the script.
int RunScriptFile(const GameOptions& options, std::ostream& out);

}  // namespace vrpg
