#pragma once
// The ranked battle's own windows over the battle HUD: the scoreboard of units left, the
// hero's death window (watch on, or give up), the give-up bar while watching, and the result
// window with its way back to the lobby; all wired to the result keeper.
namespace vrpg {

class GameObject;
class HexagonResultManager;

// `ui` is the battle HUD's root; `hero` the hero's object and `second` the party object
// hidden with it; `camera` the camera rig.
void BuildRankedBattleScreen(GameObject& ui, HexagonResultManager& result, GameObject& hero,
                             GameObject* second, GameObject& camera);

}  // namespace vrpg
