#pragma once
// What a decided ranked battle pays: the four amounts the result window shows, and the
// payment itself, by the ranking class.
#include "core/state/hexagon_state.h"
#include "core/state/player_state.h"

namespace vrpg {

inline constexpr int kWinGold = 500, kWinExp = 300;
inline constexpr int kWinPoints = 3, kLossPoints = 1;

// int(amount x the class's factor): gold 2.0 for class 0 down by 0.2 to 0.2 for class 9,
// 0.1 for class 10; spirit exp half of those; 0 for any other class.
int ClassBonusGold(int amount, int classIndex);
int ClassBonusExp(int amount, int classIndex);

struct RankedReward {
    int gold = 0, exp = 0;            // earned: loot + 500 / 300 on a win, 20% of the loot on a loss
    int bonusGold = 0, bonusExp = 0;  // the class bonus of those
    int points = 0;
};
RankedReward RankedRewardOf(bool win, int lootGold, int lootExp, int classIndex);

// Pays the result into the live state and settles the battle loot (both totals to 0). On a
// loss the loot credited during the battle is taken back before its fifth is paid. Purses
// never fall below 0 nor wrap.
RankedReward PayRankedResult(bool win, PlayerState& player, HexagonState& hexagon);

}  // namespace vrpg
