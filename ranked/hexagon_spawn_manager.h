#pragma once
// The ranked battle's spawner on "SpawnManager": both soldier armies from their eleven
// sockets (the player's at its socket's point, the opponent's at points in a fresh random
// order), and the two unit counts, each with one more for its side's hero.
#include <vector>

#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class HexagonResultManager;

class HexagonSpawnManager : public Component {
    VRPG_COMPONENT(HexagonSpawnManager)

    std::vector<Ref<GameObject>> friendlyPoints;  // index = socket; bounds the spawn loop
    std::vector<Ref<GameObject>> userPoints;
    std::vector<Prefab> friendlySoldiers;  // by soldier class 0..4
    std::vector<Prefab> userSoldiers;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<HexagonResultManager> rManager;
    std::vector<int> randomNumTemp;  // empty between uses
    std::vector<int> randomNumber;   // one entry per opponent point; entry i is socket i's point

    void Start() override;
    // A uniform random order of the opponent's points in `randomNumber`.
    void RandomNumber();
    void SpawnSoldier();

  private:
    GameObject* Spawn(const std::vector<Prefab>& templates, int soldierClass, GameObject* point);
};

}  // namespace vrpg
