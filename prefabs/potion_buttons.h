#pragma once
// The battle HUD's potion row: the recovery, healing and attack potion buttons, each with its
// mark, refill gauge and count, and the attack potion's bottle template.
#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;
class UI_InterFaceManager;

// Adds the potion manager to the HUD object `ui` with its row of buttons; the stun panel of
// `hud` is the one the healing potion reads.
void BuildPotionButtons(GameObject& ui, const UI_InterFaceManager& hud);

// The player's bottle (or, with `rival`, the rival's, which hurts the party): the flying
// body, its landing effect and the arc's two markers.
Prefab PotionBottlePrefab(bool rival = false);

}  // namespace vrpg
