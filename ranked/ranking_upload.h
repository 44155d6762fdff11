#pragma once
// What the lobby sends about the player: the row it claims in the local list (raw values)
// and the row text of the ranking upload (values kept inside the ranges the list allows).
#include <array>
#include <string>

#include "core/state/hexagon_state.h"
#include "core/state/player_state.h"
#include "ranked/hexagon_user_data.h"

namespace vrpg {

inline constexpr const char* kRankingListPath = "HexagonBattleLoad.php";
inline constexpr const char* kRankingUploadPath = "HexagonBattleUpdate.php";

// The player's current profile as a list row, unchecked; the name as RankingName gives it.
HexagonUserData PlayerRankingRow(const PlayerState& player, const HexagonState& hexagon);

// The 24 upload values: a value outside its range is replaced by the text the service's
// readers expect in its place.
std::array<std::string, kRankingRowValues> RankingUploadValues(const PlayerState& player,
                                                               const HexagonState& hexagon);

// "HexagonBattleUpdate.php?state=...&id=..." with both values quoted and percent-encoded.
std::string RankingUploadRequest(const std::string& rowText, int rowId);

}  // namespace vrpg
