#pragma once
// The terminal front end draws Korean and Japanese text, which needs a UTF-8 character set.

namespace vrpg {

// Call after setlocale(LC_ALL, ""). When the player's locale is not UTF-8 (LC_ALL=C), the
// characters switch to a UTF-8 locale the system has, leaving the rest of the locale alone.
// Returns false when there is none, so the screen can say why the texts look wrong.
bool EnsureUtf8Characters();

}  // namespace vrpg
