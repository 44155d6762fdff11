#pragma once
// Placing the player in the opponent list: which row is theirs, where they stand once the
// list is sorted by points, and the ranking class of that position.
#include <vector>

#include "ranked/hexagon_user_data.h"

namespace vrpg {

inline constexpr int kOutsideRanking = 99;
inline constexpr int kLowestClass = 10;
// The row whose points a player outside the list must reach to be ranked at all.
inline constexpr int kLastRankedRow = 69;

// The ranking class of a position from 1 (1 -> 0, 2-3 -> 1, ..., 51 and beyond -> 10);
// `unchanged` for a position of 0 or below.
int RankingClassOf(int position, int unchanged);

// The first row carrying `name` when `byName`, else the first row whose points are at or
// below `points`; -1 when none.
int FindPlayerRow(const std::vector<HexagonUserData>& rows, bool byName, const std::string& name, int points);

// Highest points first; rows with equal points keep their order.
void SortByPoints(std::vector<HexagonUserData>& rows);

}  // namespace vrpg
