/*
 * Sends a follow point's navigation agent after the base objects whose flags are set, renewing the
 * goal every frame as the bases move.
 */
#include "combat/party/base_pont_move.h"

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace vrpg {

void BasePontMove::Start() {
    agent = GetComponent<NavMeshAgent>();
    // The rival's points keep the bases they were given; the lookups below would replace them with
    // the hero's.
    if (isPvp) return;
    golemPointBase = Find("Golem_PointBase");
    magicmonPointBase = Find("MagicMon_PointBase");
    dogPointBase = Find("Dog_PointBase");
    npcPointBase = Find("NPC_PointBase");
    playerBackPoint = Find("Player_BackPoint");
}

void BasePontMove::Follow(bool flag, const Ref<GameObject>& base) {
    if (flag && base && agent && agent->isActiveAndEnabled())
        agent->SetDestination(base->transform().position());
}

void BasePontMove::Update() {
    // Each Follow overwrites the goal before it, so the order is the priority: here the golem's
    // base wins, while in the list below it yields to all the others.
    if (isPvp) {
        Follow(isDogPoint, dogPointBase);
        Follow(isMagicmonPoint, magicmonPointBase);
        Follow(isGolemPoint, golemPointBase);
        return;
    }
    Follow(isGolemPoint, golemPointBase);
    Follow(isMagicmonPoint, magicmonPointBase);
    Follow(isDogPoint, dogPointBase);
    Follow(isNPCPoint, npcPointBase);
    Follow(isAlterPoint, playerBackPoint);
    Follow(isFinalBossPoint, finalBossPoint);
}

}  // namespace vrpg
