/*
 * Looks up the chosen port colliders by name in Start and switches them off.
 */
#include "core/scene/hide_collider_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
Ref<GameObject> SwitchOff(const char* name) {
    GameObject* o = Find(name);
    if (!o) {
        Log::Warning(std::string("HideColliderObject: no active object named ") + name);
        return nullptr;
    }
    o->SetActive(false);
    // The reference is kept because a search for active objects no longer finds this one.
    return o;
}
}  // namespace

void HideColliderObject::Start() {
    if (isCollA) collObjectA = SwitchOff("SeaPortA_Coll");
    if (isCollB) collObjectB = SwitchOff("SeaPortB_Coll");
}

}  // namespace vrpg
