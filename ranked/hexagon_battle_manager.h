#pragma once
// Puts the player's party at the ranked battle's start point and switches its navigation
// agents on.
#include <vector>

#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class NavMeshAgent;

class HexagonBattleManager : public Component {
    VRPG_COMPONENT(HexagonBattleManager)

    Ref<GameObject> playerAllRoot;
    Ref<GameObject> enemyAllRoot;  // not read
    Ref<GameObject> playerPosition;
    Ref<GameObject> enemyBossPosition;  // not read
    Ref<PlayerBaseData> pdata;
    std::vector<Ref<NavMeshAgent>> agents;

    void Start() override { PlayerSpawn(); }
    void PlayerSpawn();
};

}  // namespace vrpg
