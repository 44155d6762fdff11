/*
 * Holds the list of enabled agents and steps them from a hook on the engine's Update phase. It
 * also keeps an optional walkable rectangle, tied to the scene load it was set in, which agents
 * apply to their points through KeepInside.
 */
#include "engine/navigation/navigation_world.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace vrpg {

NavigationWorld::NavigationWorld(Engine& engine) : engine_(engine) {
    engine.AddPhaseHook(FramePhase::Update, [this] { StepAgents(); });
}

Vector3 WalkableArea::Clamp(Vector3 p) const {
    // std::clamp needs its low bound not above its high one; the max meets that, so a reversed
    // area shrinks to its minimum edge.
    return {std::clamp(p.x, minX, std::max(minX, maxX)), p.y, std::clamp(p.z, minZ, std::max(minZ, maxZ))};
}

void NavigationWorld::SetWalkableArea(const WalkableArea& area) {
    area_ = area;
    areaScene_ = engine_.sceneSerial();
}

std::optional<WalkableArea> NavigationWorld::walkableArea() const {
    // An area from an earlier scene load is ignored here rather than erased.
    if (area_ && areaScene_ == engine_.sceneSerial()) return area_;
    return std::nullopt;
}

Vector3 NavigationWorld::KeepInside(Vector3 p) const {
    std::optional<WalkableArea> area = walkableArea();
    return area ? area->Clamp(p) : p;
}

void NavigationWorld::Register(NavMeshAgent& agent) {
    if (agent.world_ == this) return;
    agent.world_ = this;
    agent.index_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    if (agent.world_ != this) return;
    auto i = static_cast<size_t>(agent.index_);
    // Removes in constant time by moving the last agent into the gap. The moved agent's index is
    // set before the leaving one's is cleared, so index_ still ends at -1 when both are the same
    // agent.
    agents_[i] = agents_.back();
    agents_[i]->index_ = static_cast<int>(i);
    agents_.pop_back();
    agent.world_ = nullptr;
    agent.index_ = -1;
}

void NavigationWorld::StepAgents() {
    float dt = engine_.deltaTime();
    // Stepping moves transforms only; no game code runs, so the list stays put.
    for (NavMeshAgent* a : agents_) a->Step(dt);
}

}  // namespace vrpg
