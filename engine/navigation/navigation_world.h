#pragma once
// The engine's navigation service: steps every enabled agent once a frame, right after the
// components' Update (so this frame's destinations and speeds count).
#include <vector>

namespace vrpg {

class Engine;
class NavMeshAgent;

class NavigationWorld {
  public:
    explicit NavigationWorld(Engine& engine);
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    int agentCount() const { return static_cast<int>(agents_.size()); }

  private:
    void StepAgents();

    Engine& engine_;
    std::vector<NavMeshAgent*> agents_;  // agents step independently, so order is free
};

}  // namespace vrpg
