#pragma once
// Small pieces the skill templates are built from: a named child at a local position, switched
// on or off, and a ring of trigger knives round a root that spins on its own.
#include <string>

#include "core/scene/rotation_object.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "prefabs/stage_loot.h"

namespace vrpg::prefab_parts {

inline GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {},
                         bool active = true) {
    GameObject* o = NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    o->SetActive(active);
    return *o;
}

struct RingShape {
    const char* name;
    int knives;
    float radius, knifeRadius, spin;
    const char* tag = nullptr;  // each knife's, when the ring must be found again
};

// `shape.knives` knives evenly round the root at its radius, each a trigger carrying `Knife`
// with the ring's root, a hit effect and a fade effect.
template <class Knife>
void BuildKnifeRing(GameObject& root, const RingShape& shape) {
    const float step = 360.0f / static_cast<float>(shape.knives);
    const std::string name = shape.name;
    for (int k = 0; k < shape.knives; ++k) {
        GameObject& knife =
            Child(root, name + "Knife" + std::to_string(k),
                  Quaternion::Euler(0, step * static_cast<float>(k), 0) * Vector3::forward() * shape.radius);
        if (shape.tag) knife.SetTag(shape.tag);
        auto& touch = knife.AddComponent<SphereCollider>();
        touch.isTrigger = true;
        touch.radius = shape.knifeRadius;
        auto& blade = knife.AddComponent<Knife>();
        blade.rootPosition = &root;
        blade.hitFx = EffectPrefab(name + "HitFx", 0.5f);
        blade.deleteFx = EffectPrefab(name + "FadeFx", 1);
    }
    root.AddComponent<RotationObject>().speed = shape.spin;
}

}  // namespace vrpg::prefab_parts
