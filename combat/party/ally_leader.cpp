/*
 * Resolves a side to its leader, by name if one is given and otherwise by tag.
 */
#include "combat/party/ally_leader.h"

#include "engine/core/engine.h"

namespace vrpg {

LeaderRef FindLeader(const AllySide& side) {
    GameObject* object = side.leaderName.empty() ? FindWithTag(side.leaderTag) : Find(side.leaderName);
    if (!object) return {};
    auto* leader = object->GetComponent<AllyLeader>();
    // AllyLeader is not itself a Component, hence the cross-cast; a null leader yields an empty
    // handle.
    return LeaderRef(dynamic_cast<Component*>(leader));
}

}  // namespace vrpg
