// The golem ally on a party stage: its pick from the hero's list, the swing cool-down of
// each mode, its hits with their factors and flee roll, the guard it raises with the hero,
// the three 90 s modes, its skill order, release by a dying foe and its own death.
#include "combat/party/battle_golem.h"

#include <gtest/gtest.h>

#include "combat/health/golem_hud.h"
#include "engine/animation/animation.h"
#include "tests/combat/party_stage.h"

namespace vrpg {
namespace {

using testing::PartyStage;

// The golem is spawned and stepped once before a test touches it. Tests then either place foes for
// it to pick through the hero's list, or use Foe to hand it one directly.
struct GolemStage : PartyStage {
    explicit GolemStage(uint64_t seed = 1, int level = 1) : PartyStage(seed) {
        golem = SpawnGolem(1, level);
        state = golem->GetComponent<BattleAllyState>();
        engine.Step();
    }
    BattleGolem* golem = nullptr;
    BattleAllyState* state = nullptr;
    // A foe held by the golem, standing before it, too tough to die.
    EnemyDieResult& Foe(bool boss = false) {
        EnemyDieResult& foe = Dummy(golem->transform().position() + Vector3{0, 0, 2});
        foe.isBoss = boss;
        engine.Step();
        // Raised after the Step. The longest loop here lands 300 hits of at most 36, or 10800 in
        // all, so the foe neither dies nor drops low enough to flee unless a test lowers its hit
        // points.
        foe.currentHp = foe.maxHp = 100000;
        golem->target = &foe.gameObject();
        return foe;
    }
};

TEST(BattleGolem, TakesTheThirdListedEnemyWithThreeOrMoreTheSecondWithTwo) {
    for (int count : {1, 2, 3, 4}) {
        GolemStage s;
        std::vector<EnemyDieResult*> foes;
        for (int i = 0; i < count; ++i) foes.push_back(&s.Dummy({6.0f + static_cast<float>(i), 0, 3}));
        s.engine.Step();
        ASSERT_EQ(s.player->enemies.size(), static_cast<size_t>(count));
        // The first Step fills the hero's list and this one lets the golem choose from it.
        s.engine.Step();
        // Counts of 1, 2, 3 and 4 give the indices 0, 1, 2 and 2. The pick is compared with the
        // hero's list rather than the spawn order, as the two need not agree.
        const size_t pick = static_cast<size_t>(std::min(count, 3) - 1);
        EXPECT_EQ(s.golem->target.get(), &s.player->enemies[pick]->gameObject()) << count;
    }
}

TEST(BattleGolem, ForgetsItsFoeBeyondTenOfTheHeroAndRunsHome) {
    GolemStage s;
    s.Dummy({5, 0, 3});
    s.Run(0.2f);
    ASSERT_TRUE(s.golem->target);
    // Puts the golem far beyond the limit of ten from the hero. It held a target just before, so
    // an empty one afterwards must come from the distance.
    s.golem->transform().SetPosition({30, 0, 0});
    s.engine.Step();
    EXPECT_FALSE(s.golem->target);
}

TEST(BattleGolem, SwingsEveryThreeSecondsFasterWhenCrazySlowerAsAGiant) {
    struct Case {
        const char* mode;
        float attackTime;
    } cases[] = {{"normal", 3}, {"crazy", 1.5f}, {"giant", 3.5f}};
    for (const Case& c : cases) {
        GolemStage s;
        s.Dummy(s.golem->transform().position() + Vector3{0, 0, 2});
        if (std::string(c.mode) == "crazy") s.golem->FrameEvent_CrazyMode();
        if (std::string(c.mode) == "giant") s.golem->FrameEvent_BigGolem();
        int swings = 0;
        std::string last;
        for (int i = 0; i < 60 * 10; ++i) {
            s.engine.Step();
            const bool swinging = s.golem->isAttack;
            // Counts only the change from idle to swinging. last holds the clip name during a
            // swing and is emptied afterwards, so a swing lasting many frames counts once.
            if (swinging && last.empty()) ++swings;
            last = swinging ? s.golem->aniName : "";
        }
        EXPECT_FLOAT_EQ(s.golem->attackTime, c.attackTime) << c.mode;
        // Ten seconds hold 10 / 3 = 3 normal swings, 10 / 1.5 = 6 crazy ones and 10 / 3.5 = 2 as a
        // giant, with the fraction cut off.
        EXPECT_EQ(swings, static_cast<int>(10 / c.attackTime)) << c.mode;
        if (std::string(c.mode) == "giant") {
            EXPECT_EQ(s.golem->aniName, "Special06");
        }
    }
}

// Each range comes from scaling R and cutting the result. Crazy doubles 9 .. 18 to 18 .. 36, while
// the alter's 1.5 turns 9 into 13 and 18 into 27. Against a boss both modes gain less, but the
// outfit's gain stays the same.
TEST(BattleGolem, NormalHitsScaleByModeAndOutfitAndFillTheGauge) {
    // Hero level 10: base attack 19; golem row factors 0.5 .. 1, so R is 9 .. 18.
    struct Case {
        const char* what;
        bool boss;
        int outfit;
        bool crazy, alter;
        int low, high;
    } cases[] = {
        {"plain", false, 0, false, false, 9, 18},       {"outfit 2", false, 2, false, false, 11, 23},
        {"outfit 10", false, 10, false, false, 11, 23}, {"crazy", false, 0, true, false, 18, 36},
        {"alter", false, 0, false, true, 13, 27},       {"boss crazy", true, 0, true, false, 13, 27},
        {"boss alter", true, 0, false, true, 10, 21},   {"boss outfit 2", true, 2, false, false, 11, 23},
    };
    for (const Case& c : cases) {
        GolemStage s;
        s.pdata->smithy_SelectArmor = c.outfit;
        // The flags are set directly, so only their effect on damage is tested and no mode timer
        // or spawned alter comes into play.
        s.state->isCrazyMode = c.crazy;
        s.state->isAlter = c.alter;
        EnemyDieResult& foe = s.Foe(c.boss);
        int low = 1000, high = 0;
        for (int i = 0; i < 300; ++i) {
            // Given again before each hit, so the loop does not depend on the previous one having
            // left the target in place.
            s.golem->target = &foe.gameObject();
            const int before = foe.currentHp;
            s.golem->FrameEvent_NormalDamage();
            const int dealt = before - foe.currentHp;
            low = std::min(low, dealt), high = std::max(high, dealt);
        }
        // Both ends are compared exactly, so the 300 hits must turn up the lowest and the highest
        // of the ten values R can take.
        EXPECT_EQ(low, c.low) << c.what;
        EXPECT_EQ(high, c.high) << c.what;
        EXPECT_EQ(foe.target.get(), &s.golem->gameObject()) << c.what;
        EXPECT_EQ(s.Fill(s.golems->golemgauge) > 0, !c.alter) << c.what << ": only the golem itself fills it";
    }
}

TEST(BattleGolem, ALowFoeMayFleeFromItsHitAndTheGolemDealsNothing) {
    int fled = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        GolemStage s(seed);
        EnemyDieResult& foe = s.Foe();
        foe.isMiddleBoss = true;  // the golem's roll makes middle bosses flee too
        // Low enough for the flee roll to apply. The full hit points from Foe would rule it out.
        foe.currentHp = foe.maxHp / 3;
        const int before = foe.currentHp;
        s.golem->FrameEvent_NormalDamage();
        if (foe.isRunway) {
            ++fled;
            EXPECT_EQ(foe.currentHp, before);
            EXPECT_FALSE(s.golem->target);
        } else {
            EXPECT_LT(foe.currentHp, before);
            EXPECT_TRUE(foe.isHit);
        }
    }
    EXPECT_GT(fled, 0);
    // Together the two bounds accept 1 to 14 flights in 30 seeds, so flight must be possible yet
    // rarer than a hit.
    EXPECT_LT(fled, 15);
}

TEST(BattleGolem, AFoeLockedOnTheHeroKeepsItsTarget) {
    GolemStage s;
    EnemyDieResult& foe = s.Foe();
    foe.target = s.hero;
    // This flag is what holds the foe's attention. Without it a golem hit makes the foe turn to
    // the golem, as the damage test above expects.
    foe.isTargeting = true;
    s.golem->FrameEvent_NormalDamage();
    EXPECT_EQ(foe.target.get(), s.hero);
}

TEST(BattleGolem, GuardsTwoSecondsWhenTheHeroRaisesItsGuardEvenIfItDropsAtOnce) {
    GolemStage s;
    s.heroState->isShield = true;
    s.engine.Step();
    // The hero's guard was up for a single Step. The golem's guard must run its own two seconds
    // from there, which the checks at about 1.9 and 2.1 s bracket.
    s.heroState->isShield = false;
    EXPECT_TRUE(s.state->isShield);
    s.Run(1.9f);
    EXPECT_TRUE(s.state->isShield);
    s.Run(0.2f);
    EXPECT_FALSE(s.state->isShield);
}

TEST(BattleGolem, CrazyModeLastsNinetySecondsAndKeepsItStanding) {
    GolemStage s;
    // Raised by hand so that the last check can show it being cleared.
    s.golems->isSkillPointUp = true;
    s.golem->FrameEvent_CrazyMode();
    ASSERT_TRUE(s.state->isCrazyMode);
    GameObject* aura = s.golem->skillFxs[2].object.get();
    EXPECT_TRUE(aura->activeSelf());
    const int hp = s.state->currentHp;
    s.state->PlayerDamage(50, true);
    EXPECT_EQ(s.state->currentHp, hp) << "untouchable";
    // Forced from outside, because damage cannot get through in this mode. The next Step must undo
    // it.
    s.state->isDown = true;
    s.engine.Step();
    EXPECT_FALSE(s.state->isDown) << "never knocked down";
    s.Run(89.5f);
    EXPECT_TRUE(s.state->isCrazyMode);
    // Brings the total just past 90 s, after the check at about 89.5 s found the mode still on.
    s.Run(0.6f);
    EXPECT_FALSE(s.state->isCrazyMode);
    EXPECT_FALSE(aura->activeSelf());
    EXPECT_FALSE(s.golems->isSkillPointUp);
}

TEST(BattleGolem, AGiantGrowsToTwiceItsSizeAndShrinksBackAfterNinetySeconds) {
    GolemStage s;
    GameObject& plate = s.state->golemHUD->gameObject();
    s.golem->FrameEvent_BigGolem();
    s.Run(0.5f);
    // Half a second gives half the growth from 1 to 2, so the change takes about one second. The
    // tolerance allows for whole frames.
    EXPECT_NEAR(s.golem->transform().localScale().x, 1.5f, 0.05f);
    EXPECT_FALSE(plate.activeSelf());
    s.Run(1);
    EXPECT_FLOAT_EQ(s.golem->transform().localScale().x, 2);
    s.state->isDown = true;
    s.engine.Step();
    EXPECT_FALSE(s.state->isDown);
    // About 90.5 s in, the mode has ended but the golem is still shrinking. The last 1.1 s let it
    // reach exactly 1, and only then are its size and its plate checked.
    s.Run(89);
    EXPECT_FALSE(s.golem->isBigMode);
    s.Run(1.1f);
    EXPECT_FLOAT_EQ(s.golem->transform().localScale().x, 1);
    EXPECT_TRUE(plate.activeSelf());
}

TEST(BattleGolem, TheAlterFightsNinetySecondsUntouchableAndThenDies) {
    GolemStage s;
    s.golem->FrameEvent_SpawnAlter();
    s.Run(0.2f);
    std::vector<GameObject*> golems = FindGameObjectsWithTag("Golem");
    ASSERT_EQ(golems.size(), 2u);
    auto* alter = golems[1]->GetComponent<BattleAllyState>();
    // The search gives no promise of order that the test could rely on, so this confirms that the
    // second golem found is the alter before anything else is read from it.
    ASSERT_TRUE(alter->isAlter);
    EXPECT_EQ(alter->maxHp, 1000);
    alter->PlayerDamage(500, false);
    EXPECT_EQ(alter->currentHp, 1000);
    // Needed because the alter is destroyed further down, after which the alter pointer must not
    // be used.
    Ref<GameObject> kept = golems[1];
    s.Run(90);
    EXPECT_TRUE(alter->isDie);
    s.Run(1.5f);
    EXPECT_FALSE(kept) << "its death clip removes it";
    EXPECT_TRUE(FindWithTag("Golem")) << "the golem itself stays";
}

TEST(BattleGolem, TheOrderedSkillPlaysByTheGaugesStrengthUntilItsClipEnds) {
    GolemStage s(1, 20);
    // The gauge is filled and stepped before the button is pressed, since its level at the order
    // decides the skill; at 0.4 a level 20 golem plays Special02.
    s.golems->golemgauge->SetFillAmount(0.4f);
    s.engine.Step();
    s.golems->ButtonEvent_GolemAttack();
    s.engine.Step();
    EXPECT_EQ(s.golem->aniName, "Special02");
    // The order and the playing clip are tracked apart: skillState is back to 0 as soon as the
    // clip starts, while isSkill holds until it ends.
    EXPECT_EQ(s.golem->skillState, 0) << "spent when the clip starts";
    EXPECT_TRUE(s.golem->isSkill);
    s.Run(1.6f);
    EXPECT_FALSE(s.golem->isSkill);
}

TEST(BattleGolem, AJumpStrikeHitsEveryEnemyNearerThanSix) {
    GolemStage s;
    // The two foes stand on opposite sides at 5.5 and 6.5, just within and just beyond the limit
    // of six.
    EnemyDieResult& near = s.Dummy(s.golem->transform().position() + Vector3{5.5f, 0, 0});
    EnemyDieResult& far = s.Dummy(s.golem->transform().position() + Vector3{-6.5f, 0, 0});
    s.engine.Step();
    const int nearHp = near.currentHp, farHp = far.currentHp;
    s.golems->isSkillPointUp = true;
    s.golem->FrameEvent_JumpAttackDamage();
    EXPECT_LT(near.currentHp, nearHp);
    EXPECT_EQ(far.currentHp, farHp);
    EXPECT_FALSE(s.golems->isSkillPointUp);
}

TEST(BattleGolem, ADyingFoeReleasesItAndItsOwnDeathEmptiesTheGauge) {
    GolemStage s;
    EnemyDieResult& foe = s.Foe();
    foe.target = &s.golem->gameObject();
    // These are set by hand so that the foe's death has something to clear; if the golem kept them
    // it would go on acting as if still in a fight.
    s.golem->isAreaCheck = {true, true};
    s.golem->isAttack = true;
    foe.Die();
    EXPECT_FALSE(s.golem->target);
    EXPECT_FALSE(s.golem->isAttack);
    EXPECT_FALSE(s.golem->isAreaCheck[0] || s.golem->isAreaCheck[1]);

    s.golems->golemgauge->SetFillAmount(0.2f);
    Ref<GameObject> golem = &s.golem->gameObject();
    // The second half covers the golem's own death. Its object is gone after 1.5 s, so the checks
    // use the Ref and the golem HUD and never s.golem or s.state again.
    s.state->currentHp = 0;
    s.Run(1.5f);
    EXPECT_FALSE(golem);
    EXPECT_FLOAT_EQ(s.Fill(s.golems->golemgauge), 0);
    EXPECT_FLOAT_EQ(s.golems->golemMarkImage->color.a, 0.2f);
}

}  // namespace
}  // namespace vrpg
