#pragma once
// Hierarchy order: root objects in creation order, each followed depth first by its
// children in sibling order. Later means drawn on top; front ends list in this order.
#include <functional>

namespace vrpg {

class Engine;
class GameObject;

bool HierarchyBefore(const GameObject& a, const GameObject& b);

// Visits every object in hierarchy order. Objects being destroyed are skipped, and so are
// inactive objects with everything below them unless `includeInactive`.
void ForEachInHierarchy(Engine& engine, bool includeInactive, const std::function<void(GameObject&)>& visit);

}  // namespace vrpg
