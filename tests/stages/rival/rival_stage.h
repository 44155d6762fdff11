#pragma once
// A party stage with the rival: the battle tables gain weapon, shield and potion rows (weapon
// grade g attacks 0.7 + 0.1g .. 1.0 + 0.1g of the base attack, shield s defends 0.5 .. 0.6,
// the recovery potion heals 30%), and the rival's template is the game's own.
#include "combat/party/battle_dog.h"
#include "combat/party/battle_magicmon.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_frame_event.h"
#include "stages/rival/pvp_player.h"
#include "tests/combat/party_stage.h"

namespace vrpg::testing {

struct RivalStage : PartyStage {
    explicit RivalStage(uint64_t seed = 1);

    // The rival's template at `at`, facing along +z; with `profile` it takes that one. Its
    // first frame runs before this returns.
    PVPPlayer& SpawnRival(Vector3 at, std::optional<RivalProfile> profile = std::nullopt,
                          bool ranked = false);
    // A plain profile: level 10, "Rook", a sword of grade 1, shield 1, outfit 0, no pets.
    static RivalProfile Plain(int level = 10);

    PVPPlayer* rival = nullptr;
    EnemyDieResult* record = nullptr;
    PvpEquipment* gear = nullptr;
    PVPFrameEvent* events = nullptr;  // on the mounted body
    Animation* rivalAni = nullptr;
};

}  // namespace vrpg::testing
