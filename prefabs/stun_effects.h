#pragma once
// Templates of the stun effects: the HUD's five icons (one per stun type, each with its name
// and gauge) and the two stand-in bodies a hardened or cursed hero fights with.
#include <vector>

#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;

// The icon templates indexed by stun type 0..4.
const std::vector<Prefab>& StunIconPrefabs();

// Hangs the hardened and the cursed body under the hero (tag "Player", carrying BattlePlayer)
// and links them as its stun bodies; the hero switches them off on its first frame.
void BuildStunBodies(GameObject& hero);

}  // namespace vrpg
