#include "combat/party/ally_leader.h"

#include "engine/core/engine.h"

namespace vrpg {

LeaderRef FindLeader(const AllySide& side) {
    GameObject* object = FindWithTag(side.leaderTag);
    if (!object) return {};
    auto* leader = object->GetComponent<AllyLeader>();
    return LeaderRef(dynamic_cast<Component*>(leader));
}

}  // namespace vrpg
