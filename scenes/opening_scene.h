#pragma once
// Scene 1, the opening tutorial: a short battle field with the tutorial's dialogs and panel,
// the point where the second dialog starts, three monster points and the gate to the village.
namespace vrpg {

void BuildOpeningScene();

}  // namespace vrpg
