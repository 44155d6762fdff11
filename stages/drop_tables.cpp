/*
 * Decides what a source drops without spawning anything. Each function in drops builds a Roll over
 * the caller's random stream, lets its helpers draw and append pick-ups, and hands the list back
 * through Take. The switch tables draw a slot first and the chosen branch then makes its own
 * draws, so the stream advances by a different amount per outcome. Nothing is kept between calls
 * except the stream's position.
 */
#include "stages/drop_tables.h"

#include "engine/math/mathf.h"

namespace vrpg {

int GemExp(int kind, int level, bool reduced) {
    static constexpr int kFullStep[3] = {3, 4, 5};
    static constexpr int kFullBase[3] = {10, 20, 50};
    static constexpr int kReducedBase[3] = {5, 10, 15};
    // Guards the array lookups below; an unknown kind is worth nothing.
    if (kind < 0 || kind > 2) return 0;
    if (!reduced) return kFullStep[kind] * level + kFullBase[kind];
    // The reduced form uses a step of 3 for all kinds. Kind 0 at level 20 pays 70 in full, but
    // reduced it is 65 x 0.3 = 19.5, cut to 19.
    return Mathf::Truncate(static_cast<float>(3 * level + kReducedBase[kind]) * 0.3f);
}

namespace drops {
namespace {

// Builds a table's list; each helper rolls what the spawn of that pick-up rolls.
class Roll {
  public:
    // Keeps references only, so the stream and the context must outlive the Roll; tables without a
    // context declare a local one before it.
    Roll(RandomStream& r, const DropContext& c) : r_(r), c_(c) {}

    void Item(bool found = false) { ItemOfKinds(c_.itemLength, found); }
    void ItemOfKinds(int highestKind, bool found = false) {
        // The look is drawn before the kind; swapping the draws would change what a given random
        // sequence yields.
        int look = r_.Range(0, 2);
        out_.push_back({LootKind::Item, look, r_.Range(0, highestKind + 1), found});
    }
    // Both ends are included: the stream leaves out its upper bound, hence the + 1.
    void Gold(int low, int high) { out_.push_back({LootKind::Gold, 0, r_.Range(low, high + 1)}); }
    void Gem(int kind, int exp) { out_.push_back({LootKind::Exp, kind, exp}); }
    void Seed() { out_.push_back({LootKind::Seed, 0, r_.Range(0, kSeedKinds)}); }
    void Weapon() { out_.push_back({LootKind::Weapon, 0, r_.Range(0, 4)}); }
    void Plain(LootKind kind) { out_.push_back({kind}); }
    void Items(int n) {
        for (int i = 0; i < n; ++i) Item();
    }
    void Golds(int n, int low, int high) {
        for (int i = 0; i < n; ++i) Gold(low, high);
    }
    void Seeds(int n) {
        for (int i = 0; i < n; ++i) Seed();
    }
    void Weapons(int n) {
        for (int i = 0; i < n; ++i) Weapon();
    }

    int Draw(int low, int high) { return r_.Range(low, high + 1); }
    int L() const { return c_.heroLevel; }
    // Moves the list out, so it has to be the last call on a Roll.
    std::vector<LootDrop> Take() { return std::move(out_); }

  private:
    RandomStream& r_;
    const DropContext& c_;
    std::vector<LootDrop> out_;
};

}  // namespace

std::vector<LootDrop> DieResult(RandomStream& r, const DropContext& c, int minAmount, int maxAmount,
                                int gemLength, int monsterLevel) {
    Roll roll(r, c);
    int n = roll.Draw(minAmount, maxAmount);
    bool reduced = monsterLevel >= c.expMaxLimitLevel;
    for (int i = 0; i < n; ++i) {
        // The kind is drawn even when it leaves nothing: with a gemLength of 4, one draw in four
        // gives kind 3 and no gem.
        int kind = roll.Draw(0, gemLength - 1);
        if (kind >= 0 && kind < 3) roll.Gem(kind, GemExp(kind, monsterLevel, reduced));
    }
    if (roll.Draw(0, 2) == 1) roll.Item();
    return roll.Take();
}

std::vector<LootDrop> Weapon(RandomStream& r) {
    // A default context is enough, since the weapon roll reads nothing from it.
    DropContext none;
    Roll roll(r, none);
    roll.Weapon();
    return roll.Take();
}

std::vector<LootDrop> CastleBattleDieResult(RandomStream& r, int monsterLevel) {
    DropContext none;
    Roll roll(r, none);
    // Seven equal slots: gold has four, and seed, item and gem have one each.
    switch (roll.Draw(0, 6)) {
        case 5:
            roll.Seed();
            break;
        case 3:
            // Passes its own highest kind because the local context has an itemLength of 0, which
            // would allow kind 0 alone.
            roll.ItemOfKinds(10);
            break;
        case 1:
            // Has its own formula instead of GemExp: a level 10 monster leaves 21 exp.
            roll.Gem(0, 2 * monsterLevel + 1);
            break;
        default:
            roll.Gold(1, 10);
            break;  // 0, 2, 4, 6
    }
    return roll.Take();
}

std::vector<LootDrop> Still(RandomStream& r, const DropContext& c) {
    Roll roll(r, c);
    // Of eight slots, four give an item, three a seed and one gold, which is 5 to 59 for a level
    // 10 hero.
    switch (roll.Draw(0, 7)) {
        case 1:
        case 4:
        case 6:
            roll.Seed();
            break;
        case 3:
            roll.Gold(5, c.heroLevel + 49);
            break;
        default:
            roll.Item();
            break;  // 0, 2, 5, 7
    }
    return roll.Take();
}

std::vector<LootDrop> Find(RandomStream& r, const DropContext& c) {
    Roll roll(r, c);
    // Of eleven slots, four give an item, two a weapon and five a seed.
    switch (roll.Draw(0, 10)) {
        case 0:
        case 2:
        case 4:
        case 7:
            roll.Item(true);
            break;
        case 1:
        case 9:
            roll.Weapon();
            break;
        default:
            roll.Seed();
            break;  // 3, 5, 6, 8, 10
    }
    return roll.Take();
}

std::vector<LootDrop> Tree(RandomStream& r, const DropContext& c) {
    Roll roll(r, c);
    roll.Plain(LootKind::Wood);
    // The count is drawn once, in the loop's initialiser, so a tree gives one or two fruits.
    for (int fruits = roll.Draw(1, 2); fruits > 0; --fruits) roll.Plain(LootKind::Fruit);
    if (roll.Draw(0, 3) == 1)
        roll.Gold(5, c.heroLevel + 49);
    else
        roll.Seed();
    return roll.Take();
}

std::vector<LootDrop> Stone(RandomStream& r, const DropContext& c) {
    Roll roll(r, c);
    // The number of piles is drawn before their amounts, and each pile then rolls separately: 1 to
    // 11 gold at level 10.
    roll.Golds(roll.Draw(1, 3), 1, c.heroLevel + 1);
    roll.Plain(roll.Draw(0, 1) == 0 ? LootKind::Tool : LootKind::Powder);
    return roll.Take();
}

std::vector<LootDrop> Gravestone(RandomStream& r, const DropContext& c) {
    Roll roll(r, c);
    // Two times in three the returned list is empty.
    if (roll.Draw(0, 2) == 1) roll.Golds(roll.Draw(1, 3), 1, c.heroLevel + 4);
    return roll.Take();
}

std::vector<LootDrop> BoxOpen(RandomStream& r, const DropContext& c, int weaponAmount, int itemAmount,
                              int goldAmount) {
    Roll roll(r, c);
    roll.Weapons(weaponAmount);
    roll.Items(itemAmount);
    roll.Golds(goldAmount, 5, c.heroLevel + 9);
    // One seed comes on top of whatever the amounts ask for, so a box is not empty even when all
    // three are 0.
    roll.Seed();
    return roll.Take();
}

std::vector<LootDrop> PortOpen(RandomStream& r, const DropContext& c) {
    Roll roll(r, c);
    // Of eleven slots, item, wood and gold have two each and seed has five.
    switch (roll.Draw(0, 10)) {
        case 0:
        case 3:
            roll.Item();
            break;
        case 1:
        case 5:
            roll.Plain(LootKind::Wood);
            break;
        case 4:
        case 7:
            roll.Gold(5, c.heroLevel + 4);
            break;
        default:
            roll.Seed();
            break;  // 2, 6, 8, 9, 10
    }
    return roll.Take();
}

std::vector<LootDrop> Pvp(RandomStream& r, const DropContext& c, int weaponAmount, int itemAmount,
                          int goldAmount, int seedAmount) {
    Roll roll(r, c);
    roll.Weapons(weaponAmount);
    roll.Items(itemAmount);
    roll.Golds(goldAmount, 5, c.heroLevel + 9);
    // Unlike BoxOpen, the caller sets the seed count, so all amounts at 0 give an empty list.
    roll.Seeds(seedAmount);
    return roll.Take();
}

std::vector<LootDrop> Battle(RandomStream& r, int heroLevel, int opponentLevel, int goldAmount,
                             int gemAmount) {
    DropContext none;
    Roll roll(r, none);
    roll.Golds(goldAmount, 5, opponentLevel - 1);
    bool reduced = opponentLevel >= heroLevel;
    for (int i = 0; i < gemAmount; ++i) {
        // Draws kinds 0 to 2 only, so every gem counted in gemAmount is dropped.
        int kind = roll.Draw(0, 2);
        roll.Gem(kind, GemExp(kind, opponentLevel, reduced));
    }
    return roll.Take();
}

}  // namespace drops
}  // namespace vrpg
