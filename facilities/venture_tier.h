#pragma once
// What a venture of a given level costs and how long it runs: three tiers, levels 1 to 4,
// 5 to 9 and 10 up. The venture screens price their starts by it and the event clock ends a
// running venture after its tier's steps.
namespace vrpg {

struct VentureTier {
    int cropStake;     // units of each of the three staked crop kinds (port, carriage)
    int gold;          // price of a start
    int mineSupplies;  // mine tools and mine powder of a mine start, each
    int steps;         // steps of a venture (`maxprogressCount`)
};

constexpr VentureTier TierForLevel(int level) {
    if (level <= 4) return {1, 100, 2, 3};
    if (level <= 9) return {2, 300, 3, 5};
    return {3, 500, 5, 8};
}

// The gain amount of a venture step by the venture's level: [1, 4), [2, 5) or [2, 6).
struct GainRange {
    int first, end;
};
constexpr GainRange GainForLevel(int level) {
    if (level <= 4) return {1, 4};
    if (level <= 9) return {2, 5};
    return {2, 6};
}

}  // namespace vrpg
