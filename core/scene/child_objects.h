#pragma once
// Child objects used as slots: a model under its holder, markers under an anchor.
#include "engine/core/prefab.h"

namespace vrpg {

class GameObject;
class Transform;

// Destroys every child of `parent`; nothing when it has none or is null.
void DestroyChildren(Transform* parent);
// The children of `parent` that are not already being destroyed, so a slot emptied this
// frame reads as empty at once.
int LiveChildCount(const Transform& parent);
// A copy of `model` under `parent`, at the parent's position and unrotated; null (logged)
// when the model is missing.
GameObject* PlaceModel(const Prefab& model, Transform& parent);

}  // namespace vrpg
