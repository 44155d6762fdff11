/*
 * Hands the wait to the engine's delayed Destroy, with no timer here.
 */
#include "core/scene/delete_object.h"

#include "engine/core/engine.h"

namespace vrpg {

void DeleteObject::Start() { Destroy(&gameObject(), deleteTime); }

}  // namespace vrpg
