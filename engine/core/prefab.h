#pragma once
// Templates: a prefab is a builder that fills a fresh root object with children and
// components. Instantiate runs the builder, then wakes everything it made at once.
#include <functional>
#include <memory>
#include <string>

namespace vrpg {

class GameObject;

struct PrefabDef {
    std::string name;
    std::function<void(GameObject& root)> build;
};
using Prefab = std::shared_ptr<const PrefabDef>;

inline Prefab MakePrefab(std::string name, std::function<void(GameObject& root)> build) {
    return std::make_shared<const PrefabDef>(PrefabDef{std::move(name), std::move(build)});
}

}  // namespace vrpg
