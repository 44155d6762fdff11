#pragma once
// Templates of what the drop tables leave: the loot pick-ups, the weapon pick-up, the hero's
// speech bubble and the short-lived effects, and the wiring of a scene's Item_Manager to them.
#include <string>

#include "engine/core/prefab.h"

namespace vrpg {

class Item_Manager;

// The hero's speech bubble: a text that switches itself off after a few seconds.
Prefab SpeechBubblePrefab();
// An effect object that removes itself after `seconds`.
Prefab EffectPrefab(const std::string& name, float seconds);
// A loot pick-up (tag "Item"): its kind is set by the drop table after it is made.
Prefab LootPickupPrefab(const std::string& name);
// A dropped weapon or shield with its four models.
Prefab WeaponPickupPrefab();

// Gives the drop tables every template they name, and the death effects.
void FillLootTemplates(Item_Manager& items);

}  // namespace vrpg
