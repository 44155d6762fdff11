/*
 * Keeps scenes in two maps, by index and by name, where registering a key again replaces its
 * entry.
 */
#include "engine/core/scene.h"

namespace vrpg {

void SceneRegistry::Register(int buildIndex, std::string name, SceneBuilder build) {
    SceneInfo info{buildIndex, name, std::move(build)};
    // A negative index makes the scene reachable by name only. This copy must come before the move
    // below.
    if (buildIndex >= 0) byIndex_[buildIndex] = info;
    if (!name.empty()) byName_[name] = std::move(info);
}

const SceneInfo* SceneRegistry::ByIndex(int buildIndex) const {
    auto it = byIndex_.find(buildIndex);
    return it == byIndex_.end() ? nullptr : &it->second;
}

const SceneInfo* SceneRegistry::ByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

}  // namespace vrpg
