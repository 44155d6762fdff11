/*
 * Scales each turn by frame time: speed 0.5 gives -50 degrees per second.
 */
#include "core/scene/rotation_object.h"

#include "engine/core/engine.h"

namespace vrpg {

void RotationObject::Update() { transform().Rotate({0, speed * Time::deltaTime() * -100.0f, 0}); }

}  // namespace vrpg
