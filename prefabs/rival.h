#pragma once
// The rival adventurer's template: under a still top object, the rival "PVPPlayer_Root"
// (brain, equipment, health record, name plate, agent) with the bases of its pets' follow
// points, its dog "PVPDog_Root", the follow points, and the place its golem and magicmon come
// in. The rival mounts its body, weapon and shield from the hero's model lists with bodies of
// its own (clips and attack events). Clip lengths and event times are the template's own.
#include "engine/core/prefab.h"

namespace vrpg {

// The stage rival; with `ranked` the ranked battle's opponent hero.
Prefab RivalPrefab(const Prefab& damageNumber, bool ranked = false);

// The rival's body for outfit `outfit`: its clips with their events and its weapon points.
Prefab RivalBodyPrefab(int outfit);

// The rival's golem of kind 1..5 and magicmon of kind 1..7.
Prefab RivalGolemPrefab(int kind, const Prefab& damageNumber);
Prefab RivalMagicmonPrefab(int kind);

}  // namespace vrpg
