/*
 * Moves the party's root to the start point and only then enables the listed navigation agents, so
 * they come on after the move; empty references are skipped.
 */
#include "ranked/hexagon_battle_manager.h"

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace vrpg {

void HexagonBattleManager::PlayerSpawn() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonBattleManager");
    if (playerAllRoot && playerPosition)
        playerAllRoot->transform().SetPosition(playerPosition->transform().position());
    for (const Ref<NavMeshAgent>& agent : agents)
        if (agent) agent->SetEnabled(true);
}

}  // namespace vrpg
