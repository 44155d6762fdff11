#pragma once
// A save (ours, a peer's or an edited one) may hold any int. The values that pick a table row
// or an entry of a fixed list are brought into the range the tables give right after a load,
// each field that was out of range logged once; values in range are left exactly as they are.
#include "core/state/player_state.h"
#include "core/tables/data_tables.h"

namespace vrpg {

void ClampLoadedPlayer(PlayerState& player, const DataTables& tables);

}  // namespace vrpg
