/*
 * Empties, counts and fills the child slots that other objects use as holders.
 */
#include "core/scene/child_objects.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

void DestroyChildren(Transform* parent) {
    if (!parent) return;
    for (Transform* child : std::vector<Transform*>(parent->children())) Destroy(&child->gameObject());
}

// Destroyed children stay listed until they are really removed, so the pending ones are skipped.
int LiveChildCount(const Transform& parent) {
    int n = 0;
    for (const Transform* child : parent.children())
        if (!child->gameObject().destroyPending()) ++n;
    return n;
}

GameObject* PlaceModel(const Prefab& model, Transform& parent) {
    if (!model) {
        Log::Error("no model to place under " + parent.gameObject().name());
        return nullptr;
    }
    GameObject* o = Instantiate(model, &parent);
    if (!o) return nullptr;
    // Position and rotation are reset, but the scale stays as Instantiate left it.
    o->transform().SetLocalPosition({});
    o->transform().SetLocalRotation({});
    return o;
}

}  // namespace vrpg
