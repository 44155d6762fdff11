/*
 * Builds scenery bodies as child objects, each holding a solid box, a renderer and a HideObstacle
 * that is wired to that renderer and to one shared pair of materials.
 */
#include "prefabs/see_through_scenery.h"

#include "core/scene/game_layers.h"
#include "core/scene/hide_obstacle.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace vrpg {

namespace {
// Every see-through body shares the two looks, as scenery shares its materials.
const std::shared_ptr<Material>& Look(bool seeThrough) {
    // Both materials are created once, on the first call, so a change to either one shows on every
    // body built here.
    static const std::shared_ptr<Material> normal = Material::Create("Scenery");
    static const std::shared_ptr<Material> clear =
        Material::Create("ScenerySeeThrough", Color(1, 1, 1, 0.3f));
    return seeThrough ? clear : normal;
}
}  // namespace

HideObstacle& AddSeeThroughBody(GameObject& owner, const std::string& name, Vector3 size) {
    GameObject* body = NewObject(name, &owner.transform());
    body->transform().SetLocalPosition({0, 0, 0});
    body->layer = kExceptLayer;
    auto& box = body->AddComponent<BoxCollider>();
    box.size = size;
    // Raising the centre by half the height puts the box's base at the owner's origin: a height of
    // 4 gives a centre at 2 and a box from 0 to 4.
    box.center = {0, size.y / 2, 0};
    auto& renderer = body->AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Look(false));
    auto& hide = body->AddComponent<HideObstacle>();
    hide.materials = {Look(false), Look(true)};
    hide.childmaterials = {&renderer};
    hide.rend = &renderer;
    return hide;
}

}  // namespace vrpg
