// The golem and magicmon gauges on a party stage: the chosen ally comes in 0.5 s after the
// start, the gauge fills by hits up to the limit its level sets, the level the gauge reached
// is the skill's strength, and the button orders the skill and drains the gauge.
#include <gtest/gtest.h>

#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// Hits until the fill stops changing and returns how many hits raised it. The last hit only shows
// that nothing moved, so it is taken off: a limit reached on the 4th hit ends the loop after the
// 5th and gives 4. The start value of -1 matches no fill, so the first hit is made even on an
// empty gauge, and the cap of 40 ends the loop if the gauge never settles.
int HitsToLimit(PartyStage& s, void (*hit)(PartyStage&), const Ref<Image>& gauge) {
    int hits = 0;
    float last = -1;
    while (s.Fill(gauge) != last && hits < 40) {
        last = s.Fill(gauge);
        hit(s);
        ++hits;
    }
    return hits - 1;
}

TEST(GolemGauge, TheLimitAndTheGainFollowTheGolemsLevel) {
    // The rows sit on both sides of each change of limit, at levels 5, 10, 15 and 20. Level 5
    // doubles the limit but still needs 4 hits, so the average gain goes from 0.05 to 0.1 a hit
    // and stays there.
    struct Case {
        int level;
        float limit;
        int hits;
        int state;
    } cases[] = {{1, 0.2f, 4, 1},  {4, 0.2f, 4, 1},  {5, 0.4f, 4, 2},  {9, 0.4f, 4, 2},   {10, 0.6f, 6, 3},
                 {14, 0.6f, 6, 3}, {15, 0.8f, 8, 4}, {19, 0.8f, 8, 4}, {20, 1.0f, 10, 5}, {30, 1.0f, 10, 5}};
    for (const Case& c : cases) {
        PartyStage s;
        BattleGolem* golem = s.SpawnGolem(2, c.level);
        ASSERT_TRUE(golem) << c.level;
        EXPECT_FLOAT_EQ(s.Fill(s.golems->golemLimitGauge), c.limit) << c.level;
        EXPECT_EQ(HitsToLimit(
                      s, [](PartyStage& st) { st.golems->GolemPointPlus(); }, s.golems->golemgauge),
                  c.hits)
            << c.level;
        EXPECT_FLOAT_EQ(s.Fill(s.golems->golemgauge), c.limit);
        // The golem reads its state from the gauge in a step, one state per fifth, so 0.6 gives 3.
        s.engine.Step();
        EXPECT_EQ(golem->skillState, c.state) << c.level;
        EXPECT_FLOAT_EQ(s.golems->golemMarkImage->color.a, 1);
    }
}

TEST(GolemGauge, ThePressOrdersTheSkillAndDrainsTheGaugeWithTheStrengthFrozen) {
    PartyStage s;
    // At level 20 the limit is a full gauge. A gauge left at 0.6 below has room to grow, so an
    // unchanged fill means the gain was refused and not capped.
    BattleGolem* golem = s.SpawnGolem(1, 20);
    s.golems->golemgauge->SetFillAmount(0.19f);
    s.golems->ButtonEvent_GolemAttack();
    EXPECT_FALSE(golem->isSkill) << "below the first fifth";
    s.golems->golemgauge->SetFillAmount(0.6f);
    s.engine.Step();
    ASSERT_EQ(golem->skillState, 3);
    s.golems->ButtonEvent_GolemAttack();
    EXPECT_TRUE(golem->isSkill);
    EXPECT_TRUE(s.golems->isSkillPointUp);
    EXPECT_FLOAT_EQ(s.golems->golemMarkImage->color.a, 0.2f);
    // Gains wait while a skill object lives, then while the gauge drains.
    s.golems->GolemPointPlus();
    EXPECT_FLOAT_EQ(s.Fill(s.golems->golemgauge), 0.6f);
    // With the lock lowered, only the running drain is left to refuse the next gain.
    s.golems->isSkillPointUp = false;
    s.golems->GolemPointPlus();
    EXPECT_FLOAT_EQ(s.Fill(s.golems->golemgauge), 0.6f);
    // The gauge empties in gauge / 0.5 s; a second press in that time is refused.
    s.Run(0.5f);
    // Half a second at 0.5 a second takes 0.25 off the 0.6.
    EXPECT_NEAR(s.Fill(s.golems->golemgauge), 0.35f, 0.01f);
    EXPECT_TRUE(s.golems->isButtonCheck);
    // 1.25 s in all, just past the 1.2 s that 0.6 needs to empty. Both button flags must be down
    // again by then.
    s.Run(0.75f);
    EXPECT_FLOAT_EQ(s.Fill(s.golems->golemgauge), 0);
    EXPECT_FALSE(s.golems->isSkillOn);
    EXPECT_FALSE(s.golems->isButtonCheck);
}

TEST(GolemGauge, TheButtonIsRefusedUnderTheHerosDebuffsAndDeath) {
    // Each cause gets a stage of its own with a full gauge, so the one flag that is set is the
    // only thing that can refuse the press.
    for (int which = 0; which < 4; ++which) {
        PartyStage s;
        BattleGolem* golem = s.SpawnGolem(1, 20);
        s.golems->golemgauge->SetFillAmount(1);
        if (which == 0) s.player->isIllusion = true;
        if (which == 1) s.player->isHard = true;
        if (which == 2) s.player->isCurse = true;
        if (which == 3) s.heroState->isDie = true;
        s.golems->ButtonEvent_GolemAttack();
        EXPECT_FALSE(golem->isSkill) << which;
    }
}

TEST(GolemGauge, WithoutAChosenGolemTheButtonHides) {
    PartyStage none;
    // A chosen ally would have come in at 0.5 s, so after 0.6 s its absence is final.
    none.Run(0.6f);
    EXPECT_FALSE(FindWithTag("Golem"));
    EXPECT_FALSE(none.golems->golemButtonRoot->activeSelf());
}

TEST(MagicmonGauge, FillsInThirdsFasterPastTheFirstUpToItsLimit) {
    struct Case {
        int level;
        float limit;
    } limits[] = {{1, 0.33f}, {6, 0.33f}, {7, 0.66f}, {14, 0.66f}, {15, 1.0f}, {30, 1.0f}};
    for (const Case& c : limits) EXPECT_FLOAT_EQ(UI_MagicmonAttackManager::LimitFor(c.level), c.limit);

    {
        PartyStage s;
        BattleMagicmon* pet = s.SpawnMagicmon(3, 10);
        ASSERT_TRUE(pet);
        // Below the first third a hit gives 0.12, so 0.30 becomes 0.42. Past it a hit gives 0.17,
        // which leads to 0.59, and the next would reach 0.76 but is held at level 10's limit of
        // 0.66.
        s.magicmons->magicmongauge->SetFillAmount(0.30f);
        s.magicmons->MagicmonPointPlus();
        EXPECT_NEAR(s.Fill(s.magicmons->magicmongauge), 0.42f, 1e-5f);
        s.engine.Step();
        EXPECT_EQ(pet->skillState, 1);
        s.magicmons->MagicmonPointPlus();
        EXPECT_NEAR(s.Fill(s.magicmons->magicmongauge), 0.59f, 1e-5f);
        s.magicmons->MagicmonPointPlus();
        EXPECT_FLOAT_EQ(s.Fill(s.magicmons->magicmongauge), 0.66f);
        s.engine.Step();
        EXPECT_EQ(pet->skillState, 2);
        s.magicmons->ButtonEvent_MagicmonAttack();
        EXPECT_TRUE(pet->isSkill);
        // The attack value that goes with state 2, set by the press.
        EXPECT_FLOAT_EQ(s.magicmons->magicmonAttackValue, 0.12f);
        s.magicmons->MagicmonPointPlus();
        EXPECT_FLOAT_EQ(s.Fill(s.magicmons->magicmongauge), 0.66f) << "no gain while the skill runs";
    }
    PartyStage low;
    low.SpawnMagicmon(1, 6);
    // The same gain of 0.12 would lead to 0.42, but level 6 stops at the first third.
    low.magicmons->magicmongauge->SetFillAmount(0.30f);
    low.magicmons->MagicmonPointPlus();
    EXPECT_FLOAT_EQ(low.Fill(low.magicmons->magicmongauge), 0.33f);
    // Just under the 0.33 that the first state needs, so the press must do nothing.
    low.magicmons->magicmongauge->SetFillAmount(0.32f);
    low.magicmons->ButtonEvent_MagicmonAttack();
    EXPECT_FALSE(low.magicmons->isSkillOn) << "below the first third";
}

}  // namespace
}  // namespace vrpg
