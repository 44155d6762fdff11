#include "engine/navigation/navigation_world.h"

#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace vrpg {

NavigationWorld::NavigationWorld(Engine& engine) : engine_(engine) {
    engine.AddPhaseHook(FramePhase::Update, [this] { StepAgents(); });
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
