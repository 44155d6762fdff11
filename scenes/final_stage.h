#pragma once
// The final stage's own parts: the dialog point, the exit point with its marker (shown once
// the dialog has opened), the dialog window on the battle screen, and the final box.
namespace vrpg {

class GameObject;

void AddFinalStage(GameObject& battleHud);

}  // namespace vrpg
