#pragma once
// The opponent's hero of the ranked battle, placed at its point. The battle asks for it
// here only, so the rival adventurer takes this place once it can be set up from the
// matched opponent's row.
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;

GameObject& PlaceOpponentHero(Vector3 at);

}  // namespace vrpg
