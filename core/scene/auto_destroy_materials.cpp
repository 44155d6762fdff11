/*
 * Start spreads helpers over the subtree, then each copy answers for its own object's renderers
 * when destroyed.
 */
#include "core/scene/auto_destroy_materials.h"

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace vrpg {

void AutoDestroyMaterials::Start() {
    if (!IsRoot) return;
    auto spread = [](GameObject& o) {
        // An object with both a renderer and a particle system is met by both loops; this keeps it
        // to one helper.
        if (o.GetComponent<AutoDestroyMaterials>()) return;  // the root itself, or done already
        o.AddComponent<AutoDestroyMaterials>().IsRoot = false;
    };
    for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true)) spread(r->gameObject());
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        spread(p->gameObject());
}

void AutoDestroyMaterials::OnDestroy() {
    for (Renderer* r : gameObject().GetComponents<Renderer>()) r->DestroyMaterialInstances();
}

}  // namespace vrpg
