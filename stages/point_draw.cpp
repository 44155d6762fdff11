/*
 * Random picks for setting up a stage. DrawDifferent leaves the entries it did not take in the
 * caller's pool, so a later step can go on using them.
 */
#include "stages/point_draw.h"

namespace vrpg {

std::vector<int> DrawDifferent(RandomStream& random, std::vector<int>& pool, int count, int amount) {
    // Entries already in the pool take part in the draw; results stay different only if those
    // entries do not repeat 0..count-1.
    for (int i = 0; i < count; ++i) pool.push_back(i);
    std::vector<int> drawn;
    drawn.reserve(amount > 0 ? static_cast<size_t>(amount) : 0);
    for (int i = 0; i < amount && !pool.empty(); ++i) {
        int at = random.Range(0, static_cast<int>(pool.size()));
        drawn.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    return drawn;
}

int LevelAround(RandomStream& random, int heroLevel, int below, int above) {
    // The upper bound of Range is exclusive, hence the + 1. Hero level 2, below 3, above 1 draws
    // -1..3; -1 and 0 then become 1.
    int level = random.Range(heroLevel - below, heroLevel + above + 1);
    return level < 1 ? 1 : level;
}

}  // namespace vrpg
