#pragma once
// The damage of both of the NPC ally's shots: a random real between 3 and a tenth of the
// hero's base attack (either way round), on half the base attack, or on the whole of it with
// the outfit that favours the NPC.
namespace vrpg {

class PlayerBaseData;

int NpcShotRoll(const PlayerBaseData& pdata);

}  // namespace vrpg
