#pragma once
// The engine's navigation service: steps every enabled agent once a frame, right after the
// components' Update (so this frame's destinations and speeds count).
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace vrpg {

class Engine;
class NavMeshAgent;

// The ground agents may walk, as a rectangle on x/z; it stands in for the mesh's extent.
struct WalkableArea {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    bool Contains(Vector3 p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
    // The nearest point inside, its height kept: a move against an edge slides along it.
    Vector3 Clamp(Vector3 p) const;
};

class NavigationWorld {
  public:
    explicit NavigationWorld(Engine& engine);
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    int agentCount() const { return static_cast<int>(agents_.size()); }

    // The scene being built sets its area; it lapses when another scene loads, so a scene that
    // sets none keeps the endless plane.
    void SetWalkableArea(const WalkableArea& area);
    void ClearWalkableArea() { area_.reset(); }
    std::optional<WalkableArea> walkableArea() const;
    // The point kept inside the area (unchanged on the endless plane).
    Vector3 KeepInside(Vector3 p) const;

  private:
    void StepAgents();

    Engine& engine_;
    std::vector<NavMeshAgent*> agents_;  // agents step independently, so order is free
    std::optional<WalkableArea> area_;
    int areaScene_ = -1;  // the scene load that set it
};

}  // namespace vrpg
