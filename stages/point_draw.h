#pragma once
// Random draws the stage set-up shares: different points out of a list, and enemy levels
// around the hero's level.
#include <vector>

#include "engine/core/random.h"

namespace vrpg {

// Appends 0..count-1 to `pool`, then takes `amount` entries out of it one by one at random
// positions; the result lists the taken entries in draw order, so all are different. A pool
// that runs dry (more asked for than there are points) ends the draw early: the stage simply
// gets fewer of that thing.
std::vector<int> DrawDifferent(RandomStream& random, std::vector<int>& pool, int count, int amount);

// A random level from heroLevel - below to heroLevel + above, both included, raised to 1.
int LevelAround(RandomStream& random, int heroLevel, int below, int above);

}  // namespace vrpg
