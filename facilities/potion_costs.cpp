/*
 * Prices the next potion from one fixed table per kind: PotionCostOf picks the table and Tier
 * turns the upgrade count into a row.
 */
#include "facilities/potion_costs.h"

#include <algorithm>
#include <span>

namespace vrpg {

namespace {
// One entry per five upgrades; the last entry holds for every count beyond.
constexpr PotionCost kRecovery[] = {{200, 1, 1}, {250, 1, 2}, {300, 2, 2},
                                    {300, 2, 3}, {350, 3, 3}, {400, 4, 4}};
constexpr PotionCost kHealing[] = {{100, 1, 1}, {150, 1, 1}, {200, 1, 2}, {250, 2, 2}, {300, 2, 3},
                                   {350, 3, 3}, {350, 3, 3}, {400, 3, 3}, {450, 3, 3}};
constexpr PotionCost kAttack[] = {{200, 1, 1}, {200, 1, 2}, {250, 2, 2},
                                  {300, 2, 3}, {350, 3, 3}, {400, 3, 4}};

// Integer division gives the row and the clamp keeps it inside the table, so a negative count
// reads the first row. For kRecovery, 12 upgrades give row 2, {300, 2, 2}; 30 would give row 6 and
// are held at row 5, {400, 4, 4}.
PotionCost Tier(std::span<const PotionCost> tiers, int upgrades) {
    const int tier = std::clamp(upgrades / 5, 0, static_cast<int>(tiers.size()) - 1);
    return tiers[static_cast<size_t>(tier)];
}
}  // namespace

PotionCost PotionCostOf(int kind, int upgrades) {
    switch (kind) {
        case PotionKind::kRecovery:
            return Tier(kRecovery, upgrades);
        case PotionKind::kHealing:
            return Tier(kHealing, upgrades);
        case PotionKind::kAttack:
            return Tier(kAttack, upgrades);
        default:
            return {};
    }
}

}  // namespace vrpg
