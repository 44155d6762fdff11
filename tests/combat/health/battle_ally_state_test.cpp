// The party health record: HP set-up, hits with the outfit and guard defence, the castle's
// own roll, stun ticks, refills, death and the golem's plate.
#include "combat/health/battle_ally_state.h"

#include <gtest/gtest.h>

#include <set>

#include "combat/health/golem_hud.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

// Each test builds its own stage. Building only creates the objects: a test changes the save, the
// tables or the flags afterwards and then steps the engine, so those values are in place when the
// records run their first frame.
struct AllyStage : BattleStage {
    AllyStage() {
        BuildHud();
        BuildHero();
    }
    // The editor callback runs between AddComponent and the first Step, so the flags and HP it
    // writes are already there when the record sets itself up. Writing them through the returned
    // reference would come one frame too late for that.
    BattleAllyState& Fighter(std::function<void(BattleAllyState&)> editor) {
        GameObject* o = NewObject("Fighter");
        NewObject("DamageTextPoint", &o->transform());
        auto& s = o->AddComponent<BattleAllyState>();
        s.damageTextPrefab = damageNumber;
        editor(s);
        engine.Step();
        return s;
    }
    std::string LastNumber() {
        // Takes the last object found as the newest number. With no number on the stage it gives
        // an empty string, so a missing number fails a text comparison instead of crashing on
        // back().
        auto numbers = engine.FindObjectsOfType<DamageTextProcess>();
        return numbers.empty() ? "" : numbers.back()->tMesh->text;
    }
};

// Both cuts are taken from the full hit and truncated separately, not chained. For 33 with a
// shield of 0.55 the cut is int(18.15) = 18, which leaves 15; for 4 the cuts are int(0.8) = 0 and
// int(1.2) = 1, which leaves 3.
TEST(BattleAllyState, HitsLoseTheOutfitAndGuardSharesEachTruncated) {
    struct Case {
        float armourDefence, shieldDefence;
        bool guard;
        int hit, taken;
    } cases[] = {
        {0.2f, 0.3f, true, 10, 5},  // 10 - 2 - 3
        {0.2f, 0.3f, true, 4, 3},   // 4 - 0 - 1
        {0.2f, 0.3f, false, 10, 8},
        {0.6f, 0.6f, true, 10, 0},  // the cuts stop at 0: a guarded hit never heals
        {0.0f, 0.55f, true, 33, 15},
    };
    for (const Case& c : cases) {
        AllyStage s;
        s.pdata->smithy_SelectArmor = 2;
        // The armour number indexes the sheet directly, so selecting armour 2 reads list[2] with
        // no shift by one.
        s.tables().smithyData.sheets[0].list[2].Defence = c.armourDefence;
        s.pdata->currentShieldDefence = c.shieldDefence;
        s.engine.Step();
        s.heroState->isShield = c.guard;
        int before = s.heroState->currentHp;
        s.heroState->PlayerDamage(c.hit, false);
        EXPECT_EQ(before - s.heroState->currentHp, c.taken) << c.hit;
        EXPECT_EQ(s.LastNumber(), "<color=#FFFFFF>" + std::to_string(c.taken) + "</color>")
            << "the party's white";
        EXPECT_EQ(s.hud->setText[0]->text, std::to_string(s.heroState->currentHp) + " / 380");
    }
}

TEST(BattleAllyState, GuardedHitPlaysTheGuardSoundAndSpawnsNoHitEffect) {
    AllyStage s;
    int effects = 0;
    // The callback runs for each spawned copy, so the counter sees the effect even if the copy is
    // gone before the check.
    s.heroState->damageFx = MakePrefab("HitFx", [&](GameObject&) { ++effects; });
    s.engine.Step();
    s.heroState->isShield = true;
    s.heroState->PlayerDamage(10, false);
    EXPECT_EQ(effects, 0);
    s.heroState->isShield = false;
    // The second hit is unguarded and critical. The count was still 0 after the guarded one, so
    // the single effect can only come from here.
    s.heroState->PlayerDamage(10, true);
    EXPECT_EQ(effects, 1);
    EXPECT_NE(s.LastNumber().find("CRITICAL"), std::string::npos);
}

TEST(BattleAllyState, CastleRollsItsOwnDamage) {
    AllyStage s;
    BattleAllyState& castle = s.Fighter([](BattleAllyState& c) {
        c.isCastle = true;
        // 400 hits of at most 19 take 7600 HP, so the castle stays far from 0. Near the floor a
        // loss would be cut short and spoil the set of rolls.
        c.currentHp = c.maxHp = 100000;
    });
    EXPECT_EQ(castle.maxHp, 100000) << "the castle keeps its editor HP";
    std::set<int> taken;
    for (int i = 0; i < 400; ++i) {
        int before = castle.currentHp;
        // The argument is far above the largest loss expected below, which shows that the castle's
        // loss does not come from the hit passed in.
        castle.PlayerDamage(5000, false);
        taken.insert(before - castle.currentHp);
    }
    EXPECT_EQ(*taken.begin(), 1);
    EXPECT_EQ(*taken.rbegin(), 19);  // hero level 10: 1 .. int(2) + 17
}

TEST(BattleAllyState, StunTicksIgnoreTheGuard) {
    AllyStage s;
    s.pdata->smithy_SelectArmor = 1;  // Defence 0.2
    s.engine.Step();
    s.heroState->isShield = true;
    int before = s.heroState->currentHp;
    s.heroState->PlayerStunDamage(10);
    EXPECT_EQ(before - s.heroState->currentHp, 8);
}

TEST(BattleAllyState, InfiniteFightersRefillAtTwoHundredAndNeverDie) {
    AllyStage s;
    BattleAllyState& f = s.Fighter([](BattleAllyState& c) {
        c.isCastle = true;
        c.isInfinite = true;
        c.currentHp = c.maxHp = 1000;
    });
    // 250 and 150 lie on either side of the refill mark of 200: the first must stay as it is, the
    // second must jump to the full 1000.
    f.currentHp = 250;
    s.engine.Step();
    EXPECT_EQ(f.currentHp, 250);
    f.currentHp = 150;
    s.engine.Step();
    EXPECT_EQ(f.currentHp, 1000);
    // Zero is below the refill mark as well, so the step has to refill or spare the fighter
    // without setting isDie.
    f.currentHp = 0;
    s.engine.Step();
    EXPECT_FALSE(f.isDie);
}

TEST(BattleAllyState, HeroDeathLosesTheStageUnlessNoHome) {
    for (bool noHome : {false, true}) {
        AllyStage s;
        s.heroState->isNoHome = noHome;
        s.engine.Step();
        // HP is written directly and not through PlayerDamage, so it is the record's own frame
        // that has to notice the 0 and start the death.
        s.heroState->currentHp = 0;
        s.engine.Step();
        EXPECT_TRUE(s.heroState->isDie);
        EXPECT_EQ(s.hud->eventWindow->activeSelf(), !noHome);
        EXPECT_EQ(s.hud->dieText->text, noHome ? "" : "d282");
    }
}

TEST(BattleAllyState, GolemHpFromItsFactorAndTheOutfit) {
    struct Case {
        int armour, hp;
    } cases[] = {{0, 570}, {5, 741}, {10, 741}, {9, 570}};  // 1.5 x 380, + int(30%)
    // The base is 1.5 x 380 = 570, and the outfit adds int(171.0) = 171 to reach 741. Armour 9
    // sits between the two that give the bonus and must not get it, so a plain "5 or higher" test
    // would fail here.
    for (const Case& c : cases) {
        AllyStage s;
        // The golem number counts from 1, so 3 reads golem_Level[2]. Its level 4 in turn reads row
        // 3 of the golem sheet; the rows on either side would give about 456 or 684 HP.
        s.pdata->golem_SelectNumber = 3;
        s.pdata->golem_Level[2] = 4;
        // Neighbouring kinds and level rows differ, so reading the wrong one shows.
        s.pdata->golem_Level[1] = 7, s.pdata->golem_Level[3] = 9;
        auto& rows = s.tables().golemData.sheets[0].list;
        rows[2].MaxHp = 1.2f, rows[4].MaxHp = 1.8f;
        s.pdata->smithy_SelectArmor = c.armour;
        // With no defence the hit below takes exactly its own size, so a hit of the full HP brings
        // the gauge to 0.
        s.tables().smithyData.sheets[0].list[c.armour].Defence = 0;
        BattleAllyState* golem = nullptr;
        GameObject* o = NewObject("Golem");
        GameObject* plate = NewObject("GolemHUD_Root", &o->transform());
        auto& hud = plate->AddComponent<GolemHUD>();
        hud.hpGauge = &plate->AddComponent<Image>();
        hud.nameText = &NewObject("Name", &plate->transform())->AddComponent<Text>();
        hud.hpText = &NewObject("Hp", &plate->transform())->AddComponent<Text>();
        golem = &o->AddComponent<BattleAllyState>();
        s.engine.Step();
        EXPECT_EQ(golem->maxHp, c.hp) << c.armour;
        EXPECT_TRUE(golem->property >= 1 && golem->property <= 3);
        EXPECT_EQ(hud.nameText->text, "Lv4 d68");
        EXPECT_EQ(hud.hpText->text, std::to_string(c.hp) + "/" + std::to_string(c.hp));
        golem->PlayerDamage(c.hp, false);
        EXPECT_FLOAT_EQ(hud.hpGauge->fillAmount(), 0);
        EXPECT_EQ(hud.hpText->text, "0/" + std::to_string(c.hp));
    }
}

TEST(BattleAllyState, GolemWithoutAKindIsLeftAlone) {
    AllyStage s;
    // Kinds count from 1, so 0 means no golem is chosen and there is no level or row to read. The
    // HP fields stay at 0.
    s.pdata->golem_SelectNumber = 0;
    BattleAllyState& golem = s.Fighter([](BattleAllyState&) {});
    EXPECT_EQ(golem.maxHp, 0);
    EXPECT_EQ(golem.currentHp, 0);
}

TEST(BattleAllyState, AlterTakesNoHitsAndEndsAfterNinetySeconds) {
    AllyStage s;
    BattleAllyState& alter = s.Fighter([](BattleAllyState& a) { a.isAlter = true; });
    EXPECT_EQ(alter.currentHp, 1000);
    alter.PlayerDamage(500, false);
    EXPECT_EQ(alter.currentHp, 1000);
    // The two runs bracket the limit: still alive just before 90 seconds, ended just after.
    s.Run(89.9f);
    EXPECT_FALSE(alter.isDie);
    s.Run(0.2f);
    EXPECT_TRUE(alter.isDie);
    EXPECT_EQ(alter.currentHp, 0);
}

TEST(BattleAllyState, HealingAddsAFifth) {
    AllyStage s;
    s.engine.Step();
    // The fifth is taken from the maximum, not from the current HP, and truncated: int(19.8) = 19,
    // and 10 + 19 = 29.
    s.heroState->maxHp = 99, s.heroState->currentHp = 10;
    s.heroState->HealingProcess();
    EXPECT_EQ(s.heroState->currentHp, 29);
}

}  // namespace
}  // namespace vrpg
