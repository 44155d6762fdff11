#include "prefabs/ranked_opponent.h"

#include "engine/core/engine.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/rival.h"

namespace vrpg {

GameObject& PlaceOpponentHero(Vector3 at) {
    // The rival adventurer set up from the matched opponent's row, facing the player's side.
    static const Prefab rival = RivalPrefab(DamageNumberPrefab(false), true);
    return *Instantiate(rival, at, Quaternion::Euler(0, 180, 0));
}

}  // namespace vrpg
