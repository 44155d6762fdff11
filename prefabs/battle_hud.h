#pragma once
// The "UIManager" object of a battle scene: the battle HUD with its lines, gauges and windows
// (stage end, quest result, overweight), the battle stick, the sound hub, the drop tables with
// the found-weapon window, the equipment mounting with every model, and the quit dialog.
namespace vrpg {

class GameObject;

// The hero (tag "Player") must exist already: the stick steers it.
GameObject& BuildBattleHud();

}  // namespace vrpg
