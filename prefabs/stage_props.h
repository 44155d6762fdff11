#pragma once
// Templates of the stages' destructible props. Each prop is an enemy-side
// target under its root (the root goes when the prop's health record dies): the body tagged
// "Enemy" with its health record, its clips and their result events, and its prop component.
#include <string>

#include "engine/core/prefab.h"

namespace vrpg {

enum class BoxKind { Big, Small, Stone, Final };

Prefab TreePrefab();
// A stone, counting for the quest as "Stone".
Prefab StonePrefab();
// An oasis door: the gateway root with its door, which takes the gateway with it.
Prefab OasisDoorPrefab();
Prefab BoxPrefab(BoxKind kind);
// A coffin that may release `enemy` when broken.
Prefab CoffinPrefab(const Prefab& enemy);
Prefab GravestonePrefab();

}  // namespace vrpg
