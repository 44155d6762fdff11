// The battle HUD on a small stage: food time, level-up, quest pay-out, the stage end window,
// the one village return with its save, the overweight window, stun icons and button skins.
#include "skills/hud/ui_interface_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "content/tables/row_ids.h"
#include "core/state/save_system.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/combat/battle_stage.h"

namespace vrpg {
namespace {

using testing::BattleStage;

struct HudStage : BattleStage {
    HudStage() {
        BuildHud();
        BuildHero();
    }
    // Reads one of the HUD's text lines by index, as the player would see it.
    std::string Line(int i) const { return hud->setText[i]->text; }
    // Loads the save from the stage's folder on each call, so a value found here was really
    // written and is not just the live state. It is empty until the first save.
    std::optional<PlayerData> Saved() const { return SaveSystem::LoadData(folder.path()); }
};

TEST(BattleHud, FirstFrameSetsFoodTimeCarryLimitAndLines) {
    HudStage s;
    // A leftover weight, there to show that the first frame clears it.
    s.pdata->currentWeight = 7;
    s.pdata->smithy_SelectArmor = 3;  // carry limit x 1.3
    s.engine.Step();
    EXPECT_FLOAT_EQ(s.hud->maxTime, 120);
    // The limit is 25 without the armour, and 25 x 1.3 = 32.5.
    EXPECT_FLOAT_EQ(s.hud->maxWeight, 32.5f);
    EXPECT_EQ(s.pdata->currentWeight, 0) << "every visit starts with an empty bag";
    // HP is 200 plus 20 for each level above the first: 200 + 20 x 9 = 380.
    EXPECT_EQ(s.Line(0), "380 / 380");  // level 10 hero
    EXPECT_EQ(s.Line(1), "0 / 32.5");
    EXPECT_EQ(s.Line(2), "Lv10");
    EXPECT_EQ(s.Line(3), "Wolves3  0 / 3");
    EXPECT_FALSE(s.hud->eventWindow->activeSelf());
    EXPECT_FALSE(s.hud->questResultWindow->activeSelf());
    EXPECT_FALSE(s.hud->wtWindow->activeSelf());
    EXPECT_EQ(s.hud->foodImages[0]->sprite, "food0");
}

TEST(BattleHud, FoodTimeCountsDownThenLosesTheStageAndReturnsOnce) {
    HudStage s;
    // Must be set before the first step, which takes the food time from this row.
    s.tables().cookingData.sheets[0].list[0].StayTime = 2;
    s.engine.Step();
    s.Run(0.5f);
    EXPECT_EQ(s.hud->foodTimeText->text, "2");  // 1.48 s left, rounded up
    // The picture shows the share of time left: 1.48 of 2 s is 0.74.
    EXPECT_NEAR(s.hud->foodImages[1]->fillAmount(), 0.74f, 0.02f);
    ASSERT_TRUE(s.RunUntil([&] { return s.hud->isOverTime; }, 2));
    EXPECT_TRUE(s.hud->eventWindow->activeSelf());
    EXPECT_EQ(s.hud->dieText->text, "d283");
    EXPECT_TRUE(s.heroState->isDie);
    EXPECT_EQ(s.hud->outcome(), UI_InterFaceManager::Outcome::Lost);
    // The closing gauge fills at 0.3 a second: about 3.3 s, then the save and the load.
    s.Run(3.0f);
    // After 3 s the gauge stands near 0.9, so neither the save nor the load may have happened yet.
    EXPECT_EQ(s.villageLoads, 0);
    EXPECT_FALSE(s.Saved().has_value());
    s.Run(0.5f);
    EXPECT_EQ(s.villageLoads, 1);
    ASSERT_TRUE(s.Saved().has_value());
    // Read back from the file, so the return mark must have been set before the save was written.
    EXPECT_EQ(s.Saved()->quest_goVillageCheck, 1);
}

TEST(BattleHud, InfiniteFoodTimeRefillsAtTenSeconds) {
    HudStage s;
    // Starts above the refill point of 10. Ten seconds without a refill would bring the clock down
    // to about 2.
    s.tables().cookingData.sheets[0].list[0].StayTime = 12;
    s.hud->isInfinite = true;
    s.engine.Step();
    float lowest = 100;
    // Sixty steps make one second, so this is ten seconds watched frame by frame to catch the
    // lowest value.
    for (int i = 0; i < 60 * 10; ++i) {
        s.engine.Step();
        lowest = std::min(lowest, s.hud->coolTime);
    }
    // The clock may dip under 10 by one frame, 1/60 s or about 0.017, before it is refilled.
    EXPECT_GT(lowest, 10 - 0.02f);
    EXPECT_FALSE(s.hud->isOverTime);
}

TEST(BattleHud, LevelsUpOnceAtMaxExpAndStopsAt45) {
    // The experience needed is 100 times the level: 1000 at level 10 and 4400 at level 44. A call
    // gives one level at most and drops the surplus, so 5000 at level 10 ends as level 11 with 0.
    // Level 45 is the top, where the experience is left as it is.
    struct Case {
        int level, exp, levelAfter, expAfter;
    } cases[] = {
        {10, 999, 10, 999}, {10, 1000, 11, 0}, {10, 5000, 11, 0}, {44, 4400, 45, 0}, {45, 9999, 45, 9999}};
    for (const Case& c : cases) {
        // Packs level and experience into one number for the failure message: level 10 with 999
        // reads 1000999.
        SCOPED_TRACE(c.level * 100000 + c.exp);
        HudStage s;
        // The first frame does its setup before the test writes its own level and experience.
        s.engine.Step();
        s.pdata->currentLevel = c.level;
        s.pdata->currentExp = c.exp;
        s.hud->UIUpdateView();
        EXPECT_EQ(s.pdata->currentLevel, c.levelAfter);
        EXPECT_EQ(s.pdata->currentExp, c.expAfter);
        bool levelled = c.levelAfter != c.level;
        EXPECT_EQ(s.player->playerFxs[6]->activeSelf(), levelled);
        if (levelled) {
            EXPECT_EQ(s.player->levelUpText->text, "d51");
            // Reaching level 11 gives 200 + 20 x 10 = 400, and the current HP must follow the new
            // maximum.
            EXPECT_EQ(s.heroState->maxHp, 200 + 20 * (c.levelAfter - 1)) << "HP refilled to the new level";
            EXPECT_EQ(s.heroState->currentHp, s.heroState->maxHp);
            EXPECT_EQ(s.Line(2), "Lv" + std::to_string(c.levelAfter));
        }
    }
}

TEST(BattleHud, PaysTheQuestOnceAtTheTargetAndReturns) {
    HudStage s;
    // Row 3 is the quest the stage starts on, with a target of 3.
    auto& quest = s.tables().questData.sheets[0].list[3];
    quest.Leather = 2, quest.Seed = 4, quest.SeedType = 5;
    // Starting from amounts other than zero shows that the reward is added: 10 + 100 gold and 5 +
    // 50 spirit experience.
    s.pdata->currentGold = 10, s.pdata->currentSpiritExp = 5;
    s.engine.Step();
    // One short of the target, held for half a second, must not pay.
    s.pdata->quest_ProcessCount = 2;
    s.Run(0.5f);
    EXPECT_FALSE(s.hud->isQuestComplete);
    s.pdata->quest_ProcessCount = 3;
    s.engine.Step();
    ASSERT_TRUE(s.hud->isQuestComplete);
    EXPECT_EQ(s.pdata->currentGold, 110);
    EXPECT_EQ(s.pdata->currentSpiritExp, 55);
    EXPECT_EQ(s.pdata->leather, 2);
    EXPECT_EQ(s.pdata->seeds[5], 4);
    EXPECT_EQ(s.hud->resultText[2]->text, "d231  100G");
    EXPECT_EQ(s.hud->resultText[3]->text, "d232  50");
    // Leather and seeds share this one line, and the seeds are written after the leather.
    EXPECT_EQ(s.hud->resultText[4]->text, "Seed5 X 4") << "the last paid kind shows";
    EXPECT_TRUE(s.hud->questResultWindow->activeSelf());
    // The payment moves on to the next quest and clears both progress fields, so the same count
    // cannot pay twice.
    EXPECT_EQ(s.pdata->quest_SelectNumber, 4);
    EXPECT_EQ(s.pdata->quest_ProcessCount, 0);
    EXPECT_EQ(s.pdata->quest_ProgressCheck, 0);
    // Paid: hits on the party are ignored, the food time stops.
    int hp = s.heroState->currentHp;
    s.heroState->PlayerDamage(50, false);
    EXPECT_EQ(s.heroState->currentHp, hp);
    float food = s.hud->coolTime;
    // The result gauge fills at 0.1 a second: 10 s.
    s.Run(9.8f);
    EXPECT_EQ(s.villageLoads, 0);
    // The food time has not moved over the whole wait, so a paid stage cannot run out of food on
    // its way home.
    EXPECT_FLOAT_EQ(s.hud->coolTime, food);
    // 10.2 s in all, just past the time the gauge needs.
    s.Run(0.4f);
    EXPECT_EQ(s.villageLoads, 1);
    ASSERT_TRUE(s.Saved());
    EXPECT_EQ(s.Saved()->quest_goVillageCheck, 1);
    EXPECT_EQ(s.Saved()->currentGold, 110);
}

TEST(BattleHud, EveryGoodsColumnPaysIntoItsOwnStock) {
    using Row = QuestDataList::Param;
    // Pointers to members pair each reward column with the stock it must reach, so one loop can
    // check them all.
    struct Column {
        int Row::*amount;
        int PlayerState::*stock;
        int label;  // the description naming the goods in the result line
    } columns[] = {
        {&Row::Leather, &PlayerState::leather, desc::kLeatherLabel},
        {&Row::Powder, &PlayerState::mine_Powder, desc::kPowderLabel},
        {&Row::Wood, &PlayerState::wood, desc::kWoodLabel},
        {&Row::Tool, &PlayerState::mine_Tool, desc::kToolsLabel},
        {&Row::Bait, &PlayerState::fishBait, desc::kBaitLabel},
    };
    // One column at a time: its stock gains the amount, no other stock moves, the line names it.
    for (const Column& paid : columns) {
        SCOPED_TRACE(paid.label);
        HudStage s;
        Row& quest = s.tables().questData.sheets[0].list[3];
        quest.*paid.amount = 3;
        // All five stocks start at 10, so a payment into the wrong one shows as 13 where 10 is
        // expected.
        for (const Column& c : columns) s.pdata->*c.stock = 10;
        s.engine.Step();
        s.pdata->quest_ProcessCount = 3;
        s.engine.Step();
        ASSERT_TRUE(s.hud->isQuestComplete);
        for (const Column& c : columns)
            EXPECT_EQ(s.pdata->*c.stock, c.label == paid.label ? 13 : 10) << c.label;
        // The label's number is part of the text, so a wrong goods name fails even when the stock
        // is right.
        EXPECT_EQ(s.hud->resultText[4]->text, "d" + std::to_string(paid.label) + " X 3");
    }
    // Every column at once, each its own amount: nothing lands in a neighbour's stock.
    HudStage s;
    Row& quest = s.tables().questData.sheets[0].list[3];
    int amount = 1;
    // Amounts of 1 .. 5 in table order. As they all differ, two swapped columns cannot cancel out.
    for (const Column& c : columns) quest.*c.amount = amount++;
    quest.Seed = 6, quest.SeedType = 2;
    s.engine.Step();
    s.pdata->quest_ProcessCount = 3;
    s.engine.Step();
    // Counts again from 1 so that the second pass meets the columns with the same amounts.
    amount = 1;
    for (const Column& c : columns) EXPECT_EQ(s.pdata->*c.stock, amount++) << c.label;
    EXPECT_EQ(s.pdata->seeds[2], 6);
}

TEST(BattleHud, QuestNumbersAbove94HaveNoClockAndNoPayment) {
    // 94 is the last quest with a clock and a payment. 95 has neither but still returns to the
    // village after a defeat, and 96 does not even return.
    struct Case {
        int quest;
        bool clock, paid, defeatReturns;
    } cases[] = {{94, true, true, true}, {95, false, false, true}, {96, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        HudStage s;
        s.pdata->quest_SelectNumber = c.quest;
        s.engine.Step();
        // Enough to reach the target, as the payment of quest 94 shows, so an unpaid 95 or 96 is
        // refused because of its number.
        s.pdata->quest_ProcessCount = 5;
        float before = s.hud->coolTime;
        s.Run(0.2f);
        EXPECT_EQ(s.hud->coolTime < before, c.clock);
        EXPECT_EQ(s.hud->isQuestComplete, c.paid);
        // A paid stage can no longer be lost, so the defeat part is only for the unpaid quests.
        if (c.paid) continue;
        s.heroState->currentHp = 0;
        s.engine.Step();
        EXPECT_TRUE(s.hud->eventWindow->activeSelf());
        // Long enough for quest 95 to make its return, so no load on 96 means that none is coming.
        s.Run(4);
        EXPECT_EQ(s.villageLoads, c.defeatReturns ? 1 : 0);
        if (!c.defeatReturns) {
            // Still on the stage: the window stays up with a full gauge.
            EXPECT_FLOAT_EQ(s.hud->eventGauge->fillAmount(), 1);
        }
    }
}

TEST(BattleHud, ALostStageIsStillPaidWhenItsTargetIsReachedAndReturnsOnce) {
    // The stage is lost first (the hero dies, or the food runs out), then the counter reaches
    // the target (a shot in flight): the quest is paid and the village return runs once.
    struct Case {
        const char* what;
        void (*lose)(HudStage&);
        const char* dieText;
    };
    const Case cases[] = {
        {"the hero died", [](HudStage& s) { s.heroState->currentHp = 0; }, "d282"},
        {"the food ran out", [](HudStage& s) { s.RunUntil([&] { return s.hud->isOverTime; }, 3); }, "d283"},
    };
    for (const Case& c : cases) {
        HudStage s;
        // The short food time serves the second case. In the first the hero dies well before it is
        // used up, so the text is d282 and not d283.
        s.tables().cookingData.sheets[0].list[0].StayTime = 2;
        s.engine.Step();
        const int gold = s.pdata->currentGold;
        const int quest = s.pdata->quest_SelectNumber;
        // Read before the payment, because paying moves the selected quest on to the next row.
        const int cost = s.pdata->GetQuestData(quest).Cost;
        c.lose(s);
        s.engine.Step();
        ASSERT_EQ(s.hud->outcome(), UI_InterFaceManager::Outcome::Lost) << c.what;
        // The target is reached only after the outcome is already lost.
        s.pdata->quest_ProcessCount = 3;
        s.engine.Step();
        EXPECT_TRUE(s.hud->isQuestComplete) << c.what;
        EXPECT_EQ(s.pdata->currentGold, gold + cost) << c.what;
        EXPECT_EQ(s.pdata->quest_SelectNumber, quest + 1) << c.what;
        EXPECT_EQ(s.hud->dieText->text, c.dieText) << c.what;
        // The payment does not turn the loss into a win: the outcome and the text of the first
        // event both stay.
        EXPECT_EQ(s.hud->outcome(), UI_InterFaceManager::Outcome::Lost) << c.what;
        // Longer than the closing gauge and the ten-second result gauge, so a second return would
        // show up as a second load.
        s.Run(12);
        EXPECT_EQ(s.villageLoads, 1) << c.what;
        ASSERT_TRUE(s.Saved()) << c.what;
        EXPECT_EQ(s.Saved()->currentGold, gold + cost) << c.what;
    }
}

TEST(BattleHud, APayOutIntoAFullPurseStopsAtTheTop) {
    HudStage s;
    s.engine.Step();
    // Adding to this value would overflow an int. The spirit experience starts one below the top,
    // so its reward must be cut to 1.
    s.pdata->currentGold = std::numeric_limits<int>::max();
    s.pdata->currentSpiritExp = std::numeric_limits<int>::max() - 1;
    s.pdata->quest_ProcessCount = 3;
    s.engine.Step();
    ASSERT_TRUE(s.hud->isQuestComplete);
    EXPECT_EQ(s.pdata->currentGold, std::numeric_limits<int>::max());
    EXPECT_EQ(s.pdata->currentSpiritExp, std::numeric_limits<int>::max());
}

TEST(BattleHud, APaidStageCannotBeLostAfterwards) {
    HudStage paid;
    paid.engine.Step();
    paid.pdata->quest_ProcessCount = 3;
    paid.engine.Step();
    // Both ways of ending the stage are tried after the payment, and neither may open the window
    // or kill the hero.
    paid.hud->EventWindowOpen("lost", 0.3f);
    paid.hud->CastleDefenceSuccess("held", 0.1f);
    EXPECT_FALSE(paid.hud->eventWindow->activeSelf());
    EXPECT_FALSE(paid.heroState->isDie);
    // Past the ten seconds of the result gauge: the one load comes from the payment alone.
    paid.Run(11);
    EXPECT_EQ(paid.villageLoads, 1);
}

TEST(BattleHud, HeldCastleReturnsWithoutKillingTheHero) {
    HudStage s;
    s.engine.Step();
    // A count under the target, there to show that holding the castle clears it.
    s.pdata->quest_ProcessCount = 2;
    s.hud->CastleDefenceSuccess("d313", 0.1f);
    EXPECT_EQ(s.pdata->quest_ProcessCount, 0);
    EXPECT_FALSE(s.heroState->isDie);
    EXPECT_EQ(s.hud->dieText->text, "d313");
    // At 0.1 a second the gauge needs 10 s: there is no load at 9.9 s and one at 10.2 s.
    s.Run(9.9f);
    EXPECT_EQ(s.villageLoads, 0);
    s.Run(0.3f);
    EXPECT_EQ(s.villageLoads, 1);
}

TEST(BattleHud, OverweightWindowOpensOnceAndItsButtonReturnsAtOnce) {
    HudStage s;
    s.engine.Step();
    // Exactly the limit without armour, so reaching it is enough to open the window.
    s.pdata->currentWeight = 25;
    s.hud->UIUpdateView();
    ASSERT_TRUE(s.hud->wtWindow->activeSelf());
    EXPECT_EQ(s.hud->wtText[0]->text, "d491");
    s.hud->ButtonEvent_Cancel();
    // The bag is still as heavy, so only the memory of the first opening keeps the window shut.
    s.hud->UIUpdateView();
    EXPECT_FALSE(s.hud->wtWindow->activeSelf()) << "once per visit";
    // Two presses with no frame between them must still give one load, and no gauge delays it.
    s.hud->ButtonEvent_GoVillage();
    s.hud->ButtonEvent_GoVillage();
    s.engine.Step();
    EXPECT_EQ(s.villageLoads, 1);
    ASSERT_TRUE(s.Saved());
    EXPECT_EQ(s.Saved()->quest_goVillageCheck, 1);
}

TEST(BattleHud, StunIconsAreRolledAndCappedAtFour) {
    HudStage s;
    s.engine.Step();
    Transform& panel = s.hud->panal_Contents->transform();
    int strongCalls = 0;
    // The icon is rolled on each call, so the loop goes on until four are up, with 200 calls as a
    // stop if the roll never succeeds.
    while (panel.childCount() < 4 && strongCalls < 200) {
        s.hud->StrongStunAttack(2, 10);
        ++strongCalls;
    }
    ASSERT_EQ(panel.childCount(), 4);
    // Needs at least one call that added nothing, which shows that the icon is not certain.
    EXPECT_GT(strongCalls, 4) << "one time in two";
    // A copy of the random stream. If the next draw from both is equal, the fifty calls drew
    // nothing, so the full panel is checked before the roll.
    RandomStream before = s.engine.random();
    for (int i = 0; i < 50; ++i) s.hud->NormalStunAttack(0, 10);
    EXPECT_EQ(panel.childCount(), 4);
    EXPECT_EQ(s.engine.random().NextU32(), before.NextU32()) << "no roll with four icons up";
    LogCapture log;
    // Frees one place, so the panel is no longer full and the calls below get past that check. The
    // step lets the removal take effect before the count.
    Destroy(&panel.GetChild(0)->gameObject());
    s.engine.Step();
    // There is no icon for 9, so a successful roll must add nothing and leave a warning. Twenty
    // calls make such a roll all but certain.
    for (int i = 0; i < 20; ++i) s.hud->StrongStunAttack(9, 10);
    EXPECT_EQ(panel.childCount(), 3);
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
}

TEST(BattleHud, ButtonSkinsFollowTheFirstDebuffInOrder) {
    // Hard and illusion each win over a curse that is set at the same time. With no debuff the
    // button keeps its own skin.
    struct Case {
        bool hard, illusion, curse;
        const char* sprite;
    } cases[] = {{false, false, false, "button3"},
                 {true, false, true, "hard"},
                 {false, true, true, "illusion"},
                 {false, false, true, "curse"}};
    HudStage s;
    s.engine.Step();
    for (const Case& c : cases) {
        // All three flags are written each time, so nothing carries over from the row before.
        s.player->isHard = c.hard, s.player->isIllusion = c.illusion, s.player->isCurse = c.curse;
        s.hud->ButtonUIChangeView();
        EXPECT_EQ(s.hud->ButtonBaseImages[3]->sprite, c.sprite);
    }
}

TEST(BattleHud, MinimapToggle) {
    HudStage s;
    for (int i = 0; i < 3; ++i) s.hud->minimap[i] = NewObject("Map" + std::to_string(i), &s.ui->transform());
    // The middle part starts hidden while the other two show, so the test can tell a flip of each
    // part from setting them all alike.
    s.hud->minimap[1]->SetActive(false);
    s.engine.Step();
    s.hud->ButtonEvent_MinimapOnOff();
    EXPECT_FALSE(s.hud->minimap[0]->activeSelf());
    EXPECT_TRUE(s.hud->minimap[1]->activeSelf());
    EXPECT_FALSE(s.hud->minimap[2]->activeSelf());
    // A second press flips each part again and restores the first picture.
    s.hud->ButtonEvent_MinimapOnOff();
    EXPECT_TRUE(s.hud->minimap[0]->activeSelf());
    EXPECT_FALSE(s.hud->minimap[1]->activeSelf());
    EXPECT_TRUE(s.hud->minimap[2]->activeSelf());
}

}  // namespace
}  // namespace vrpg
