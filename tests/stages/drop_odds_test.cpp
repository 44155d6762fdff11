// Which roll gives which pick-up, for every loot table: each case reads the table's first roll
// from a copy of the stream and checks the drop against the table's row for that roll, and the
// amounts against their ranges, reaching both ends. So a changed row, odd or range fails here,
// not only a changed shape.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "stages/drop_tables.h"

namespace vrpg {
namespace {

constexpr LootKind I = LootKind::Item, S = LootKind::Seed, G = LootKind::Gold, W = LootKind::Weapon,
                   E = LootKind::Exp, D = LootKind::Wood;

// The lowest and highest amount seen per kind, and how often each kind came.
struct Seen {
    std::map<LootKind, int> low, high, count;
    void Add(const LootDrop& d) {
        if (!count[d.kind]++) low[d.kind] = high[d.kind] = d.value;
        low[d.kind] = std::min(low[d.kind], d.value);
        high[d.kind] = std::max(high[d.kind], d.value);
    }
};

struct OneRollTable {
    const char* name;
    int highestRoll;                                  // the table rolls 0..highestRoll
    std::vector<LootKind> byRoll;                     // what each roll leaves
    std::map<LootKind, std::pair<int, int>> amounts;  // the range each kind's value is drawn from
    std::function<std::vector<LootDrop>(RandomStream&)> drop;
};

TEST(LootOdds, EachRollOfAOneRollTableLeavesItsRowsPickUp) {
    const DropContext c{1, 2, 0};  // hero level 1, shop items 0..2
    const OneRollTable tables[] = {
        {"still",
         7,
         {I, S, I, G, S, I, S, I},
         {{G, {5, 50}}, {S, {0, kSeedKinds - 1}}, {I, {0, 2}}},
         [&](RandomStream& r) { return drops::Still(r, c); }},
        {"dog's find",
         10,
         {I, W, I, S, I, S, S, I, S, W, S},
         {{W, {0, 3}}, {S, {0, kSeedKinds - 1}}, {I, {0, 2}}},
         [&](RandomStream& r) { return drops::Find(r, c); }},
        {"pot",
         10,
         {I, D, S, I, G, D, S, G, S, S, S},
         {{G, {5, 5}}, {S, {0, kSeedKinds - 1}}, {I, {0, 2}}},
         [&](RandomStream& r) { return drops::PortOpen(r, c); }},
        {"castle battle",
         6,
         {G, E, G, I, G, S, G},
         {{G, {1, 10}}, {E, {19, 19}}, {I, {0, 10}}},
         [](RandomStream& r) { return drops::CastleBattleDieResult(r, 9); }},
    };
    for (const OneRollTable& t : tables) {
        RandomStream random(3);
        Seen seen;
        for (int i = 0; i < 20000; ++i) {
            RandomStream copy = random;
            const int roll = copy.Range(0, t.highestRoll + 1);
            std::vector<LootDrop> drops = t.drop(random);
            ASSERT_EQ(drops.size(), 1u) << t.name;
            ASSERT_EQ(drops[0].kind, t.byRoll[static_cast<size_t>(roll)]) << t.name << " roll " << roll;
            // Only the dog's finds take the found looks.
            ASSERT_EQ(drops[0].found, drops[0].kind == I && std::string(t.name) == "dog's find") << t.name;
            seen.Add(drops[0]);
        }
        for (const auto& [kind, range] : t.amounts) {
            EXPECT_EQ(seen.low[kind], range.first) << t.name << " kind " << static_cast<int>(kind);
            EXPECT_EQ(seen.high[kind], range.second) << t.name << " kind " << static_cast<int>(kind);
        }
    }
}

TEST(LootOdds, TreesStonesAndGravestonesByTheirRolls) {
    const DropContext c{1, 2, 0};
    RandomStream random(4);
    Seen treeGold, stoneGold, graveGold;
    int treeGolds = 0, tools = 0, graves = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        {
            // Wood, 1 or 2 fruits by the first roll, then gold on a 1 of 0..3, else a seed.
            RandomStream copy = random;
            const int fruits = copy.Range(1, 3);
            const bool gold = copy.Range(0, 4) == 1;
            auto tree = drops::Tree(random, c);
            ASSERT_EQ(tree.size(), static_cast<size_t>(fruits + 2));
            ASSERT_EQ(tree[0].kind, D);
            for (int f = 1; f <= fruits; ++f) ASSERT_EQ(tree[static_cast<size_t>(f)].kind, LootKind::Fruit);
            ASSERT_EQ(tree.back().kind, gold ? G : S);
            if (gold) {
                treeGold.Add(tree.back());
                ++treeGolds;
            }
        }
        {
            // 1..3 golds of 1..L+1, then a tool on 0 and powder on 1.
            RandomStream copy = random;
            const int golds = copy.Range(1, 4);
            for (int g = 0; g < golds; ++g) copy.Range(1, 3);
            const bool tool = copy.Range(0, 2) == 0;
            auto stone = drops::Stone(random, c);
            ASSERT_EQ(stone.size(), static_cast<size_t>(golds + 1));
            for (int g = 0; g < golds; ++g) stoneGold.Add(stone[static_cast<size_t>(g)]);
            ASSERT_EQ(stone.back().kind, tool ? LootKind::Tool : LootKind::Powder);
            tools += tool;
        }
        {
            // Gold on a 1 of 0..2: 1..3 pieces of 1..L+4; nothing otherwise.
            RandomStream copy = random;
            const bool any = copy.Range(0, 3) == 1;
            const int golds = any ? copy.Range(1, 4) : 0;
            auto grave = drops::Gravestone(random, c);
            ASSERT_EQ(grave.size(), static_cast<size_t>(golds));
            for (const LootDrop& d : grave) {
                ASSERT_EQ(d.kind, G);
                graveGold.Add(d);
            }
            graves += any;
        }
    }
    EXPECT_EQ(treeGold.low[G], 5);
    EXPECT_EQ(treeGold.high[G], 50);
    EXPECT_EQ(stoneGold.low[G], 1);
    EXPECT_EQ(stoneGold.high[G], 2);
    EXPECT_EQ(graveGold.low[G], 1);
    EXPECT_EQ(graveGold.high[G], 5);
    // The odds, loosely: a quarter of trees pay gold, half the stones a tool, a third of graves.
    EXPECT_NEAR(treeGolds / double(n), 0.25, 0.02);
    EXPECT_NEAR(tools / double(n), 0.5, 0.02);
    EXPECT_NEAR(graves / double(n), 1 / 3.0, 0.02);
}

TEST(LootOdds, SupplyCrateAndRivalLootInTheirOrderWithTheirRanges) {
    const DropContext c{3, 2, 0};
    RandomStream random(6);
    Seen crate, rival;
    for (int i = 0; i < 5000; ++i) {
        auto box = drops::BoxOpen(random, c, 2, 1, 3);
        std::vector<LootKind> kinds;
        for (const LootDrop& d : box) {
            kinds.push_back(d.kind);
            crate.Add(d);
        }
        ASSERT_EQ(kinds, (std::vector<LootKind>{W, W, I, G, G, G, S}));
        auto pvp = drops::Pvp(random, c, 1, 2, 1, 2);
        kinds.clear();
        for (const LootDrop& d : pvp) {
            kinds.push_back(d.kind);
            rival.Add(d);
        }
        ASSERT_EQ(kinds, (std::vector<LootKind>{W, I, I, G, S, S}));
    }
    for (const Seen* s : {&crate, &rival}) {
        EXPECT_EQ(s->low.at(G), 5);
        EXPECT_EQ(s->high.at(G), 12);  // L + 9
        EXPECT_EQ(s->low.at(W), 0);
        EXPECT_EQ(s->high.at(W), 3);
        EXPECT_EQ(s->high.at(S), kSeedKinds - 1);
        EXPECT_EQ(s->high.at(I), 2);
    }
}

TEST(LootOdds, AnEnemyLeavesAShopItemOnAOneOfThreeAfterItsGems) {
    const DropContext c{1, 2, 10};
    RandomStream random(8);
    int items = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        RandomStream copy = random;
        const int gems = copy.Range(2, 4);
        for (int g = 0; g < gems; ++g) copy.Range(0, 3);
        const bool item = copy.Range(0, 3) == 1;
        auto drops = drops::DieResult(random, c, 2, 3, 3, 5);
        ASSERT_EQ(drops.size(), static_cast<size_t>(gems + (item ? 1 : 0)));
        ASSERT_EQ(drops.back().kind, item ? I : E);
        items += item;
    }
    EXPECT_NEAR(items / double(n), 1 / 3.0, 0.02);
}

}  // namespace
}  // namespace vrpg
