#pragma once
// What the next potion of a kind costs: spirit exp and the amounts of its two crops, by the
// number of slot upgrades done on that kind (the tiers rise in steps of five upgrades).
namespace vrpg {

// Potion kinds as the workshop numbers them.
namespace PotionKind {
inline constexpr int kRecovery = 1;
inline constexpr int kHealing = 2;
inline constexpr int kAttack = 3;
}  // namespace PotionKind

struct PotionCost {
    int spiritExp = 0;
    int firstCrops = 0;
    int secondCrops = 0;
    bool operator==(const PotionCost&) const = default;
};

// The tier of `kind` after `upgrades` upgrades; a kind outside 1..3 costs nothing (and is
// never made, see the workshop).
PotionCost PotionCostOf(int kind, int upgrades);

}  // namespace vrpg
