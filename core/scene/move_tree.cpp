/*
 * Moves the prop by speed times frame time, and destroys it when a collider tagged as the player
 * enters its trigger.
 */
#include "core/scene/move_tree.h"

#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace vrpg {

void MoveTree::Update() { transform().Translate({0, 0, -speed * Time::deltaTime()}, true); }

void MoveTree::OnTriggerEnter(Collider& other) {
    if (other.CompareTag(kPlayerTag)) Destroy(&gameObject());
}

}  // namespace vrpg
