// The three potions on a small stage: the stage's counts and refill rates by the workshop's
// slot levels, each potion's use and refusals, the gauge that empties on use and refills
// while a potion is left, the cure by stun type, and the attack bottle's target, flight,
// landing and hits.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_ai_melee.h"
#include "combat/health/stun_process.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/potion_buttons.h"
#include "prefabs/stun_effects.h"
#include "skills/potions/bullet_posion_bottle.h"
#include "skills/potions/potion_rules.h"
#include "skills/potions/ui_potion_manager.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// Row of level L (index L - 1): every value tells its level apart.
void FillPotionRows(DataTables& t) {
    // A value read from the wrong slot or column shows up as a different number: level 4 reads row
    // 3, with 4 recovery uses, 13 attack uses, 23 healing uses, a recovery share of 0.4 and an
    // attack power of 4.
    t.potionData.sheets.assign(1, {});
    for (int i = 0; i < 10; ++i) {
        PotionDataList::Param r{};
        r.Index = i;
        r.RecoveryUsage = i + 1;
        r.RecoveryPercent = 0.1f * static_cast<float>(i + 1);
        r.RecoveryTime = 0.1f * static_cast<float>(i + 1);
        r.AttackUsage = 10 + i;
        r.AttackPower = static_cast<float>(i + 1);
        r.AttackTime = 0.2f * static_cast<float>(i + 1);
        r.HealingUsage = 20 + i;
        r.HealingPercent = 0.05f * static_cast<float>(i + 1);
        t.potionData.sheets[0].list.push_back(r);
    }
}

// Puts a potion manager on the battle stage with a mark, a gauge and a count text per potion.
// Index 0 stands for recovery, 1 for healing and 2 for the attack bottle.
struct PotionStage : BattleStage {
    PotionStage() {
        // The tables and the slot levels must be in place before the step that ends this
        // constructor, because the starting counts come from them. A test that changes a level
        // afterwards has to call PosionValueIni again if it needs the new counts or rates.
        FillPotionRows(tables());
        BuildHud();
        hud->stunprefabs = StunIconPrefabs();
        BuildHero();
        pdata->potion_RecoveryLevel = {1, 1, 1};
        pdata->potion_AttackLevel = {1, 1, 1};
        pdata->potion_HealingLevel = {1, 1, 1, 1, 1};
        potions = &ui->AddComponent<UI_PotionManager>();
        potions->attackRadius = 8;
        // Icon() fills this same panel, so the icons a test adds are the ones that healing finds.
        potions->panal_Contants = hud->panal_Contents;
        potions->bottlePrefab = PotionBottlePrefab();
        for (size_t k = 0; k < 3; ++k) {
            potions->posionButtonImage[k] =
                &NewObject("Mark" + std::to_string(k), &ui->transform())->AddComponent<Image>();
            potions->posionGauge[k] =
                &NewObject("Gauge" + std::to_string(k), &ui->transform())->AddComponent<Image>();
            // A potion is refused below a full gauge, so the gauges start full to make the first
            // press count.
            potions->posionGauge[k]->SetFillAmount(1);
            potions->potionValueText[k] =
                &NewObject("Count" + std::to_string(k), &ui->transform())->AddComponent<Text>();
        }
        // Leaves the level 1 counts in pdata: 1 recovery, 10 attack and 20 healing potions.
        // Several tests rely on them without calling PosionValueIni themselves.
        engine.Step();
    }
    float Gauge(size_t k) const { return potions->posionGauge[k]->fillAmount(); }
    float Alpha(size_t k) const { return potions->posionButtonImage[k]->color.a; }
    // Adds a live stun icon of the given type. maxTime is set before the icon's next frame, and
    // the healing cut is measured against it.
    StunProcess& Icon(int kind, float maxTime) {
        GameObject* icon =
            Instantiate(hud->stunprefabs[static_cast<size_t>(kind)], &hud->panal_Contents->transform());
        auto& stun = *icon->GetComponent<StunProcess>();
        stun.maxTime = maxTime;
        return stun;
    }
    // Spawns an enemy with its AI switched off, so it stays where the test puts it and distances
    // can be given exactly. The returned component holds its health and its isDie flag.
    EnemyDieResult& Dummy(Vector3 at, int level = 10, float hpValue = 1) {
        GameObject* enemy = SpawnMelee(at, level, hpValue);
        enemy->GetComponent<EnemyAI_Melee>()->SetEnabled(false);
        return *enemy->GetComponent<EnemyDieResult>();
    }
    UI_PotionManager* potions = nullptr;
};

TEST(Potions, TheStageStartsWithCountsAndRatesOfTheSlotsThatGovernThem) {
    struct Case {
        std::array<int, 3> recovery, attack;
        std::array<int, 5> healing;
        int recoveryCount, attackCount, healingCount;
        float recoveryRate, attackRate;
    };
    const Case cases[] = {
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1, 1, 1}, 1, 10, 20, 0.1f, 0.2f},
        // Only slot 0 sets a count and only slot 2 a refill rate.
        {{4, 9, 2}, {3, 9, 5}, {6, 9, 9, 9, 9}, 4, 12, 25, 0.2f, 1.0f},
    };
    // In the second case recovery slot 0 at level 4 gives 4 potions and slot 2 at level 2 gives a
    // rate of 0.2. Attack slot 0 at level 3 gives 12 potions and slot 2 at level 5 a rate of 1.0,
    // while healing slot 0 at level 6 gives 25. A 9 in the other slots would change a result if it
    // were read.
    for (const Case& c : cases) {
        PotionStage s;
        s.pdata->potion_RecoveryLevel = c.recovery;
        s.pdata->potion_AttackLevel = c.attack;
        s.pdata->potion_HealingLevel = c.healing;
        // The constructor's step has already derived values from level 1, so they must be worked
        // out again after the levels change.
        s.potions->PosionValueIni();
        EXPECT_EQ(s.pdata->potion_Recovery, c.recoveryCount);
        EXPECT_EQ(s.pdata->potion_Attack, c.attackCount);
        EXPECT_EQ(s.pdata->potion_Healing, c.healingCount);
        EXPECT_FLOAT_EQ(s.potions->recoveryTime, c.recoveryRate);
        EXPECT_FLOAT_EQ(s.potions->attackPosionTime, c.attackRate);
        // The healing rate is the same 0.1 in both cases, although the healing levels differ.
        EXPECT_FLOAT_EQ(s.potions->healingTime, 0.1f);
        EXPECT_EQ(s.potions->potionValueText[1]->text, std::to_string(c.healingCount));
    }
}

TEST(Potions, RecoveryHealsTheFirstSlotsShareWithTheOutfitBonusAndNeverPastTheMaximum) {
    struct Case {
        int level, outfit, hp, maxHp, expected;
    };
    const Case cases[] = {
        {1, 0, 100, 370, 137},  // 10% of 370 is 37
        {1, 4, 100, 370, 140},  // outfit 4: 37 + 3
        {5, 0, 300, 370, 370},  // 185 more would pass the maximum
    };
    for (const Case& c : cases) {
        PotionStage s;
        // Slot 1 stands at level 10, whose share is 100%. If the heal read that slot, the first
        // case would end at 370 instead of 137.
        s.pdata->potion_RecoveryLevel = {c.level, 10, 1};
        s.pdata->smithy_SelectArmor = c.outfit;
        s.heroState->maxHp = c.maxHp;
        s.heroState->currentHp = c.hp;
        s.potions->ButtonEvent_Recorvery();
        EXPECT_EQ(s.heroState->currentHp, c.expected) << c.level << " " << c.outfit;
        // The count is still the single potion of the constructor's level 1, even in the level 5
        // case, because PosionValueIni is not called again here.
        EXPECT_EQ(s.pdata->potion_Recovery, 0);
        EXPECT_TRUE(s.player->playerFxs[0]->activeSelf());
    }
}

TEST(Potions, AUsedGaugeEmptiesInHalfASecondRefillsAtItsRateAndStandsStillWithNoPotionLeft) {
    {
        PotionStage s;
        s.pdata->potion_RecoveryLevel = {2, 1, 5};  // two potions, refill 0.5 a second
        s.potions->PosionValueIni();
        s.heroState->currentHp = 10;
        EXPECT_FLOAT_EQ(s.Alpha(0), 1) << "ready at the start";
        s.potions->ButtonEvent_Recorvery();
        const int afterFirst = s.heroState->currentHp;
        EXPECT_EQ(s.pdata->potion_Recovery, 1);
        EXPECT_FLOAT_EQ(s.Alpha(0), 0.2f);
        s.potions->ButtonEvent_Recorvery();
        EXPECT_EQ(s.heroState->currentHp, afterFirst) << "refused while the gauge empties";
        // The button starts the emptying and later frames carry it out. The refill may already
        // have begun when this run ends, hence the small tolerance below.
        s.Run(0.5f);
        EXPECT_LE(s.Gauge(0), 0.05f);
        EXPECT_FALSE(s.potions->isRecoveryOn);
        // One second at 0.5 a second brings the gauge to about half, which is not enough for a
        // second use.
        s.Run(1.0f);
        EXPECT_NEAR(s.Gauge(0), 0.5f, 0.05f);
        s.potions->ButtonEvent_Recorvery();
        EXPECT_EQ(s.pdata->potion_Recovery, 1) << "refused below a full gauge";
        // A further 1.1 s adds 0.55 to the half already there, which passes 1 and fills the gauge.
        s.Run(1.1f);
        EXPECT_FLOAT_EQ(s.Alpha(0), 1) << "lit again when full";
        s.potions->ButtonEvent_Recorvery();
        EXPECT_EQ(s.pdata->potion_Recovery, 0);
        EXPECT_EQ(s.potions->potionValueText[0]->text, "0");
        // At 0.5 a second, three seconds would be enough to refill the gauge, so a gauge still at
        // 0 shows that the refill does not run without a potion.
        s.Run(3);
        EXPECT_FLOAT_EQ(s.Gauge(0), 0) << "no potion left: the gauge stands";
        const int hp = s.heroState->currentHp;
        s.potions->ButtonEvent_Recorvery();
        EXPECT_EQ(s.heroState->currentHp, hp);
    }
    // A fresh stage still has its one potion and full gauge, so the refusal can only come from
    // isDie. On the stage above the empty count would refuse it anyway.
    PotionStage dead;
    dead.heroState->isDie = true;
    dead.potions->ButtonEvent_Recorvery();
    EXPECT_EQ(dead.pdata->potion_Recovery, 1) << "refused for a dead hero";
}

TEST(Potions, HealingNeedsAStunIconAndCutsEachEffectByTheShareOfItsType) {
    PotionStage s;
    // Slot 0 sets the count, slot 1 serves type 0 and slot 4 serves type 2. The 9s between them
    // mean 45%, so reading a wrong slot would cut 4.5 s.
    s.pdata->potion_HealingLevel = {1, 2, 9, 9, 6};  // type 0: level 2 (10%), type 2: level 6 (30%)
    s.Run(0.1f);
    EXPECT_FLOAT_EQ(s.Alpha(1), 0.2f) << "dimmed without an icon";
    s.potions->ButtonEvent_Healing();
    EXPECT_EQ(s.pdata->potion_Healing, 20) << "refused without an icon";

    StunProcess& poison = s.Icon(StunProcess::kDamageOverTime, 10);
    StunProcess& illusion = s.Icon(StunProcess::kIllusion, 10);
    s.Run(0.1f);
    EXPECT_FLOAT_EQ(s.Alpha(1), 1);
    // Both times are taken right before the press with no frame in between, so the difference
    // below is the potion's work alone.
    const float poisonLeft = poison.coolTime, illusionLeft = illusion.coolTime;
    s.potions->ButtonEvent_Healing();
    // The cut is a share of maxTime: 10% of 10 is 1 s here, and 30% of 10 is 3 s for the illusion.
    EXPECT_NEAR(poison.coolTime, poisonLeft - 1, 1e-4f);
    EXPECT_NEAR(illusion.coolTime, illusionLeft - 3, 1e-4f);
    EXPECT_EQ(s.pdata->potion_Healing, 19);
    EXPECT_TRUE(s.player->playerFxs[1]->activeSelf());
}

TEST(Potions, TheBottlesTargetIsTheNearestLivingEnemyStrictlyInReach) {
    PotionStage s;
    // The dummy stands exactly attackRadius, 8 units, from the hero.
    EnemyDieResult& edge = s.Dummy({8, 0, 0});
    s.Run(0.1f);
    EXPECT_FALSE(s.potions->target) << "exactly at the reach is out of it";
    EXPECT_FLOAT_EQ(s.Alpha(2), 0.2f);
    s.potions->ButtonEvent_AttackPosion();
    EXPECT_EQ(s.pdata->potion_Attack, 10) << "refused without a target";

    EnemyDieResult& near = s.Dummy({0, 0, 5});
    EnemyDieResult& nearer = s.Dummy({0, 0, 3});
    // At distance 3 this enemy would win over the one at 5, but isDie takes it out of the search.
    nearer.isDie = true;
    s.Run(0.1f);
    EXPECT_EQ(s.potions->target.get(), &near.gameObject()) << "the fallen one is passed over";
    EXPECT_FLOAT_EQ(s.Alpha(2), 1);
    near.transform().SetPosition({0, 0, 9});
    s.Run(0.1f);
    EXPECT_EQ(s.potions->target.get(), &edge.gameObject()) << "still someone in reach: the nearest";
    // Nobody is left to choose now: one enemy stands at 9, this one at 20, and the nearest is
    // fallen.
    edge.transform().SetPosition({20, 0, 0});
    s.Run(0.1f);
    EXPECT_FALSE(s.potions->target) << "dropped once out of reach";
}

TEST(Potions, TheAttackPotionIsRefusedUnderIllusionCurseOrHardeningButNotTheOthers) {
    // Pointers to members let one body test three flags, each on a fresh stage so that no flag
    // carries over.
    for (bool BattlePlayer::*debuff :
         {&BattlePlayer::isIllusion, &BattlePlayer::isCurse, &BattlePlayer::isHard}) {
        PotionStage s;
        s.Dummy({0, 0, 4});
        s.Run(0.1f);
        // The flag is set after the run that found a target. The count of 10 therefore stays
        // because of the debuff and not for want of a target.
        s.player->*debuff = true;
        s.potions->ButtonEvent_AttackPosion();
        EXPECT_EQ(s.pdata->potion_Attack, 10);
        // With 1 health left there is room for the heal to show, which proves the recovery potion
        // still works under the same flag.
        s.heroState->currentHp = 1;
        s.potions->ButtonEvent_Recorvery();
        EXPECT_GT(s.heroState->currentHp, 1);
    }
}

TEST(Potions, TheBottleFollowsItsTargetLandsAndHurtsEveryEnemyStrictlyWithinItsRadius) {
    PotionStage s;
    s.pdata->currentLevel = 10;
    // Slot 1 governs the bottle's damage, while slot 0 at level 1 gives the 10 potions.
    s.pdata->potion_AttackLevel = {1, 3, 1};  // power 3, roll from 3
    // The weapon's attack moves the upper end of the roll: 0 gives 9 here, and -6 gives 3 in the
    // damage test below.
    s.pdata->currentWeaponAttack = 0;         // roll 3..9
    EnemyDieResult& aimed = s.Dummy({0, 0, 5}, 10, 10);
    // The manager needs frames to pick a target before the button will throw.
    s.Run(0.1f);
    s.potions->ButtonEvent_AttackPosion();
    EXPECT_EQ(s.pdata->potion_Attack, 9);
    EXPECT_EQ(s.potions->potionValueText[2]->text, "9");
    Bullet_PosionBottle* thrown = s.engine.FindObjectOfType<Bullet_PosionBottle>();
    ASSERT_NE(thrown, nullptr);
    Bullet_PosionBottle& bottle = *thrown;
    s.Run(0.3f);
    EXPECT_GT(bottle.transform().position().y, 1) << "in the air";
    aimed.transform().SetPosition({4, 0, 6});  // the target moves: the bottle follows
    // Added after the throw, so neither can become the target. They stand 0.9 and 1.6 from the
    // spot the target moved to, one on each side of the hit radius.
    EnemyDieResult& beside = s.Dummy({4.9f, 0, 6}, 10, 10);
    EnemyDieResult& outside = s.Dummy({5.6f, 0, 6}, 10, 10);
    ASSERT_TRUE(s.RunUntil([&] { return bottle.isHit; }, 3));
    EXPECT_LT(Vector3::Distance(bottle.transform().position(), {4, 0, 6}), 0.3f);
    // BaseAttack 19 at level 10: 3..9 + int(3 x 19) = 60..66 each, with its own roll.
    for (EnemyDieResult* hit : {&aimed, &beside}) {
        const int taken = hit->maxHp - hit->currentHp;
        EXPECT_GE(taken, 60);
        EXPECT_LE(taken, 66);
    }
    EXPECT_EQ(outside.currentHp, outside.maxHp);
    s.Run(2.1f);
    EXPECT_EQ(s.engine.FindObjectOfType<Bullet_PosionBottle>(), nullptr)
        << "the template goes 2 s after landing";
}

TEST(Potions, ABottleWhoseTargetFallsInFlightLandsWhereItLastStood) {
    PotionStage s;
    EnemyDieResult& aimed = s.Dummy({0, 0, 6});
    s.Run(0.1f);
    s.potions->ButtonEvent_AttackPosion();
    Bullet_PosionBottle* bottle = s.engine.FindObjectOfType<Bullet_PosionBottle>();
    ASSERT_NE(bottle, nullptr);
    s.Run(0.3f);
    aimed.transform().SetPosition({3, 0, 6});
    // The bottle must see the new position for a few frames before the enemy goes. Without this
    // run the last place it knew would still be {0, 0, 6}.
    s.Run(0.1f);
    // Removes the whole enemy, so the bottle has nothing left to follow and must finish the flight
    // from its remembered point.
    Destroy(&aimed.transform().root().gameObject());
    ASSERT_TRUE(s.RunUntil([&] { return bottle->isHit; }, 3));
    EXPECT_LT(Vector3::Distance(bottle->transform().position(), {3, 0, 6}), 0.3f);
}

TEST(Potions, BottleDamageRollsFromTheSlotLevelAndTheOutfitRaisesIt) {
    PotionStage s;
    s.pdata->potion_AttackLevel = {1, 2, 1};  // power 2, roll from 2
    s.pdata->currentWeaponAttack = -6;        // roll 2..3
    s.pdata->currentLevel = 1;                // BaseAttack 10
    for (int outfit : {0, 3, 8}) {
        s.pdata->smithy_SelectArmor = outfit;
        int low = 1000, high = 0;
        for (int i = 0; i < 200; ++i) {
            // Calls the rule directly, with no bottle in flight. Two hundred draws over two
            // possible rolls make it practically certain that both ends turn up. Level 2 at a base
            // attack of 10 gives 20, plus 2 or 3.
            const int d = potion_rules::BottleDamage(*s.pdata, s.engine.random());
            low = std::min(low, d), high = std::max(high, d);
        }
        EXPECT_EQ(low, outfit == 0 ? 22 : 28) << outfit;   // 22 + int(22 x 0.3)
        EXPECT_EQ(high, outfit == 0 ? 23 : 29) << outfit;  // 23 + int(23 x 0.3)
    }
}

}  // namespace
}  // namespace vrpg
