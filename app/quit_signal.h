#pragma once
// Closing the terminal (SIGHUP), a kill (SIGTERM) or an interrupt (SIGINT) ends the game the
// way the player's own quit does, so the quit save still runs. The handler only sets a flag;
// the loops that step the game look at it between frames.

namespace vrpg {

// Installed once at start-up by the game's executable.
void InstallQuitSignalHandlers();
// The signal that asked the game to quit, or 0 while none has.
int QuitSignalReceived();

}  // namespace vrpg
