#pragma once
// What each loot source leaves on the ground. Every table rolls all of its random numbers
// here, in the order the drop happens, and returns the pick-ups to spawn; `Item_Manager`
// turns each into a pick-up at the source.
#include <vector>

#include "engine/core/random.h"

namespace vrpg {

enum class LootKind { Item, Exp, Gold, Seed, Wood, Fruit, Tool, Powder, Weapon };

struct LootDrop {
    LootKind kind = LootKind::Item;
    // Item: which of the two shop-item looks (0 or 1); Exp: the gem kind 0..2.
    int look = 0;
    // Item: shop item kind; Exp: exp amount; Gold: gold amount; Seed: seed kind;
    // Weapon: 0 sword, 1 axe, 2 mace, 3 shield.
    int value = 0;
    // Item: from the dog's find looks instead of the still looks.
    bool found = false;

    bool operator==(const LootDrop&) const = default;
};

// The numbers a table reads besides its arguments.
struct DropContext {
    int heroLevel = 1;         // L
    int itemLength = 0;        // shop items roll kinds 0..itemLength
    int expMaxLimitLevel = 0;  // enemy level from which exp gems shrink
};

inline constexpr int kSeedKinds = 19;

// Exp of a gem of kind 0..2 for level v: 3v + 10, 4v + 20, 5v + 50, or when reduced
// int((3v + 5) x 0.3), int((3v + 10) x 0.3), int((3v + 15) x 0.3).
int GemExp(int kind, int level, bool reduced);

namespace drops {

// An enemy's death outside the castle battle: n gems of kinds below gemLength (a kind of 3
// or more leaves nothing), then one shop item in three.
std::vector<LootDrop> DieResult(RandomStream& r, const DropContext& c, int minAmount, int maxAmount,
                                int gemLength, int monsterLevel);
// A boss's weapon: one weapon pick-up of a random kind.
std::vector<LootDrop> Weapon(RandomStream& r);
std::vector<LootDrop> CastleBattleDieResult(RandomStream& r, int monsterLevel);
std::vector<LootDrop> Still(RandomStream& r, const DropContext& c);
std::vector<LootDrop> Find(RandomStream& r, const DropContext& c);
std::vector<LootDrop> Tree(RandomStream& r, const DropContext& c);
std::vector<LootDrop> Stone(RandomStream& r, const DropContext& c);
std::vector<LootDrop> Gravestone(RandomStream& r, const DropContext& c);
std::vector<LootDrop> BoxOpen(RandomStream& r, const DropContext& c, int weaponAmount, int itemAmount,
                              int goldAmount);
std::vector<LootDrop> PortOpen(RandomStream& r, const DropContext& c);
std::vector<LootDrop> Pvp(RandomStream& r, const DropContext& c, int weaponAmount, int itemAmount,
                          int goldAmount, int seedAmount);
// The ranked battle: gold and gems scaled by the opponent's level.
std::vector<LootDrop> Battle(RandomStream& r, int heroLevel, int opponentLevel, int goldAmount,
                             int gemAmount);

}  // namespace drops
}  // namespace vrpg
