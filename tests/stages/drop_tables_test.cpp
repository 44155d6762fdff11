// Loot tables: amounts, kinds and odds over many seeded rolls.
#include "stages/drop_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vrpg {
namespace {

// Checks the loot tables by drawing from them many times with fixed seeds and testing what every
// result must satisfy, whatever the roll was. GemExp is pinned first with exact values, and the
// later tests then use it to work out what a dropped gem should be worth. CountKind tallies one
// kind within a drop list, so that list sizes can be split into their parts. The draws of a test
// share one stream, so adding or reordering calls changes the drops that follow, though the bounds
// must still hold.
int CountKind(const std::vector<LootDrop>& drops, LootKind kind) {
    return static_cast<int>(
        std::count_if(drops.begin(), drops.end(), [&](const LootDrop& d) { return d.kind == kind; }));
}

// The reduced flag is independent of the level passed, so the caller decides when the limit is
// reached. Kinds 3 and -1 lie outside the three gems and give 0.
TEST(GemExp, FullBelowTheLimitAndReducedFromIt) {
    struct Case {
        int kind, level;
        bool reduced;
        int exp;
    } cases[] =
        {
            {0, 20, false, 70}, {1, 20, false, 100}, {2, 20, false, 150},
            {0, 20, true, 19},  // int(65 x 0.3) = 19, not 70
            {1, 20, true, 21},  {2, 20, true, 22},   {0, 1, true, 2},
            {3, 20, false, 0},  {-1, 20, false, 0},  {3, 20, true, 0},
        };
    for (const Case& c : cases)
        EXPECT_EQ(GemExp(c.kind, c.level, c.reduced), c.exp) << "kind " << c.kind << " level " << c.level;
}

TEST(DieResultTable, GemCountsAndKindsFollowTheEnemyRank) {
    struct Rank {
        const char* name;
        int minAmount, maxAmount, gemLength;
    } ranks[] = {{"boss", 5, 12, 3}, {"middle boss", 4, 7, 3}, {"enemy", 1, 2, 2}};
    // The last number is the limit level. At 30 it lies above the enemy's level 12, so these gems
    // keep their full value.
    DropContext context{10, 4, 30};
    for (const Rank& rank : ranks) {
        // Each rank starts from the same seed, so a failure repeats and does not depend on the
        // ranks before it.
        RandomStream random(7);
        int items = 0, rolls = 3000;
        bool sawKind2 = false;
        for (int i = 0; i < rolls; ++i) {
            auto drops =
                drops::DieResult(random, context, rank.minAmount, rank.maxAmount, rank.gemLength, 12);
            int gems = CountKind(drops, LootKind::Exp);
            ASSERT_GE(gems, rank.minAmount) << rank.name;
            ASSERT_LE(gems, rank.maxAmount) << rank.name;
            for (const LootDrop& d : drops) {
                if (d.kind == LootKind::Exp) {
                    // gemLength is an exclusive bound: a length of 2 allows looks 0 and 1 only.
                    ASSERT_LT(d.look, rank.gemLength);
                    ASSERT_EQ(d.value, GemExp(d.look, 12, false));
                    sawKind2 |= d.look == 2;
                }
                if (d.kind == LootKind::Item) {
                    ASSERT_GE(d.value, 0);
                    // itemLength is inclusive, unlike gemLength: with 4 the shop items run from 0
                    // to 4.
                    ASSERT_LE(d.value, context.itemLength);
                    ASSERT_FALSE(d.found);
                }
            }
            items += CountKind(drops, LootKind::Item);
            // Gems and items must account for the whole list, so no other kind can slip in.
            ASSERT_EQ(static_cast<int>(drops.size()), gems + CountKind(drops, LootKind::Item));
        }
        // This works both ways: look 2 must turn up for the two boss ranks and must never turn up
        // for a plain enemy.
        EXPECT_EQ(sawKind2, rank.gemLength == 3) << rank.name;
        // About 1000 of the 3000 rolls should leave an item, and 910 to 1090 are accepted.
        EXPECT_NEAR(items / static_cast<double>(rolls), 1.0 / 3.0, 0.03) << rank.name;
    }
}

TEST(DieResultTable, GemsShrinkFromTheLimitLevelOn) {
    RandomStream random(3);
    DropContext context{20, 4, 20};
    for (int level : {19, 20, 25}) {
        // An amount of 1 to 1 and a gem length of 1 force exactly one gem of kind 0, which comes
        // ahead of any item. Only the level then varies: 19 is still full, and 20, equal to the
        // limit, is already reduced to 19 exp from 70.
        auto drops = drops::DieResult(random, context, 1, 1, 1, level);
        ASSERT_EQ(drops.front().kind, LootKind::Exp);
        EXPECT_EQ(drops.front().value, GemExp(0, level, level >= 20)) << level;
    }
}

TEST(LootTables, EachTableLeavesWhatItShould) {
    DropContext context{30, 2, 0};
    RandomStream random(11);
    for (int i = 0; i < 2000; ++i) {
        auto castle = drops::CastleBattleDieResult(random, 9);
        ASSERT_EQ(castle.size(), 1u);
        if (castle[0].kind == LootKind::Item) {
            ASSERT_LE(castle[0].value, 10);  // not itemLength
        }
        if (castle[0].kind == LootKind::Exp) {
            ASSERT_EQ(castle[0].value, 19);
        }
        if (castle[0].kind == LootKind::Gold) {
            ASSERT_LE(castle[0].value, 10);
        }

        auto tree = drops::Tree(random, context);
        ASSERT_EQ(tree.front().kind, LootKind::Wood);
        int fruits = CountKind(tree, LootKind::Fruit);
        ASSERT_TRUE(fruits == 1 || fruits == 2);
        // The two besides the fruits are the wood in front and the gold or seed at the end.
        ASSERT_EQ(tree.size(), static_cast<size_t>(fruits + 2));
        ASSERT_TRUE(tree.back().kind == LootKind::Gold || tree.back().kind == LootKind::Seed);

        auto stone = drops::Stone(random, context);
        int golds = CountKind(stone, LootKind::Gold);
        ASSERT_TRUE(golds >= 1 && golds <= 3);
        // The golds come before the tool or powder, so the first golds entries are the ones to
        // check. The cap of 31 is the context's level 30 plus 1.
        for (int g = 0; g < golds; ++g) ASSERT_LE(stone[g].value, 31);
        ASSERT_TRUE(stone.back().kind == LootKind::Tool || stone.back().kind == LootKind::Powder);

        auto grave = drops::Gravestone(random, context);
        // An empty list is valid here, as a gravestone may leave nothing.
        ASSERT_LE(grave.size(), 3u);
        for (const LootDrop& d : grave)
            ASSERT_TRUE(d.kind == LootKind::Gold && d.value >= 1 && d.value <= 34);

        auto find = drops::Find(random, context);
        ASSERT_EQ(find.size(), 1u);
        if (find[0].kind == LootKind::Item) {
            ASSERT_TRUE(find[0].found);
        }
        if (find[0].kind == LootKind::Weapon) {
            ASSERT_LE(find[0].value, 3);
        }
        if (find[0].kind == LootKind::Seed) {
            ASSERT_LT(find[0].value, kSeedKinds);
        }
    }
    // The three numbers are the counts of weapons, items and golds, and one seed always closes the
    // list.
    auto box = drops::BoxOpen(random, context, 1, 2, 3);
    std::vector<LootKind> kinds;
    for (const LootDrop& d : box) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, (std::vector<LootKind>{LootKind::Weapon, LootKind::Item, LootKind::Item, LootKind::Gold,
                                            LootKind::Gold, LootKind::Gold, LootKind::Seed}));
    for (const LootDrop& d : box)
        if (d.kind == LootKind::Gold) {
            // The upper end is the level plus 9, so 39 at level 30.
            EXPECT_TRUE(d.value >= 5 && d.value <= 39);
        }
}

TEST(LootTables, RankedBattleGoldAndGemsFollowTheOpponentsLevel) {
    RandomStream random(5);
    std::set<int> kinds;
    for (int i = 0; i < 500; ++i) {
        // Two golds come first and three gems after them, which is why the loops split at index 2.
        // The second level, 12, governs both: gold stays below it, and the gems are worth what a
        // level 12 gem is.
        auto weaker = drops::Battle(random, 20, 12, 2, 3);
        ASSERT_EQ(weaker.size(), 5u);
        for (int g = 0; g < 2; ++g) ASSERT_TRUE(weaker[g].value >= 5 && weaker[g].value <= 11);
        for (int g = 2; g < 5; ++g) {
            ASSERT_TRUE(weaker[g].look >= 0 && weaker[g].look <= 2) << "a gem kind the three looks have";
            ASSERT_EQ(weaker[g].value, GemExp(weaker[g].look, 12, false));
            kinds.insert(weaker[g].look);
        }
        // With no golds asked for, index 0 is the gem. Both levels are 12 here, which is enough
        // for the reduced value, while 12 against 20 above gave the full one.
        auto equal = drops::Battle(random, 12, 12, 0, 1);
        ASSERT_EQ(equal[0].value, GemExp(equal[0].look, 12, true));
    }
    // The 1500 gems drawn above must reach all three looks, so a table that never gives one of
    // them fails here.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
    // A low opponent leaves the smallest gold rather than nothing.
    EXPECT_EQ(drops::Battle(random, 3, 4, 1, 0)[0].value, 5);
}

}  // namespace
}  // namespace vrpg
