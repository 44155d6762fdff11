// The event clock: its marks, the clock standing still under a window, the castle count and
// its alarm, the customers' pay, and each venture step's outcome on the seeded stream.
#include <functional>

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "tests/village/economy/economy_world.h"
#include "village/economy/event_window02_ui_view.h"
#include "village/economy/event_window_ui_view.h"
#include "village/economy/money_ui_animation.h"
#include "village/villagers/lara_fsm.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

struct EventClockTest : testing::EconomyWorld {
    // Starts each test at the beginning of a cycle with no mark done and no castle cycle counted.
    // The gold is enough for losses to be seen.
    void SetUp() override {
        player().currentGold = 1000;
        player().eventTime = 0;
        player().eventCheck = {0, 0, 0};
        player().castleBattleCount = 0;
    }
    // Steps one frame with the clock just past `t`.
    void FrameAt(float t) {
        // Half a frame before the mark, so that one step lands half a frame after it and rounding
        // cannot decide the matter. With a step of 0.02 and t = 30, the clock goes from 29.99 to
        // 30.01.
        player().eventTime = t - engine.frameStep() / 2;
        engine.Step();
    }
};

TEST_F(EventClockTest, ASavedTimePastEveryMarkFiresEachOnceInOrderAndRestartsTheCycle) {
    // A check of 1 means the venture is under way; its count then goes up by one at each step.
    player().mine_ProgressCheck = 1;
    player().carriage_ProgressCheck = 1;
    player().port_ProgressCheck = 1;
    // Past the last mark, as a saved game may be. One frame must catch up on all three ventures
    // and then set both the time and the marks back to 0.
    player().eventTime = 130;
    engine.Step();
    EXPECT_EQ(player().mine_progressCount, 1);
    EXPECT_EQ(player().carriage_ProgressCount, 1);
    EXPECT_EQ(player().port_ProgressCount, 1);
    EXPECT_FLOAT_EQ(player().eventTime, 0);
    EXPECT_EQ(player().eventCheck, (std::array<int, 3>{0, 0, 0}));
    engine.Step();
    EXPECT_EQ(player().mine_progressCount, 1) << "each mark once";

    // Part-way: only the marks passed fire, and stay done for the cycle.
    player().eventTime = 65;
    player().eventCheck = {0, 0, 0};
    engine.Step();
    // At 65 two of the three marks are passed and the cycle is not over, so the marks stay set and
    // the port's count does not move.
    EXPECT_EQ(player().eventCheck, (std::array<int, 3>{1, 1, 0}));
    EXPECT_EQ(player().mine_progressCount, 2);
    EXPECT_EQ(player().port_ProgressCount, 1);
}

TEST_F(EventClockTest, TheClockStandsStillWhileAnEventWindowIsUp) {
    player().eventTime = 20;
    money->ShowMessage(EventWindowUIView::kFarm, "three seconds");
    // The message lives 3 s, so the clock still reads 20 after 2.5 s. Of the next 1.5 s the
    // message takes 0.5 and the clock runs for 1, which gives 21.
    engine.RunSeconds(2.5f);
    EXPECT_FLOAT_EQ(player().eventTime, 20);
    engine.RunSeconds(1.5f);
    EXPECT_EQ(OpenWindow(), nullptr);
    // The 3 s message delayed the clock by 3 s.
    EXPECT_NEAR(player().eventTime, 21, 0.05f);
}

TEST_F(EventClockTest, TheCastleAlarmComesOnTheTwelfthCountedCycleFromLevel5) {
    GameObject* cards = MakeWindow("CardTable");
    GameObject* fishing = MakeWindow("FishingWindow");
    money->cardTableWindow = cards;
    money->fishingWindow = fishing;
    struct Case {
        const char* what;
        int level;
        GameObject* busy;
        int countAfter;
    } cases[] = {{"level 4", 4, nullptr, 3},
                 {"level 5", 5, nullptr, 4},
                 {"card game", 9, cards, 3},
                 {"fishing", 9, fishing, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().currentLevel = c.level;
        // Starting from 3, a counted cycle gives 4 and one that is not counted leaves 3. An open
        // card or fishing window stops the count even at level 9.
        player().castleBattleCount = 3;
        if (c.busy) c.busy->SetActive(true);
        FrameAt(100);
        EXPECT_EQ(player().castleBattleCount, c.countAfter);
        EXPECT_EQ(Alarm(), nullptr);
        // Closed again, or it would also hold back the cases that follow.
        if (c.busy) c.busy->SetActive(false);
    }
    player().currentLevel = 5;
    // The next counted cycle is the twelfth: the count goes back to 0 and the alarm opens in the
    // same frame.
    player().castleBattleCount = 11;
    FrameAt(100);
    EXPECT_EQ(player().castleBattleCount, 0);
    ASSERT_NE(Alarm(), nullptr);
    EXPECT_EQ(Alarm()->selectDestination, EventWindow02UIView::kCastle);
    EXPECT_EQ(WindowText(), player().GetNpcDialog(107));
}

TEST_F(EventClockTest, AtThirtySecondsEveryCustomerPurseGains50UpToItsLevelsMax) {
    const NpcDataList& rows = DataManager::Tables().npcValue;
    player().npcLevel[0] = 1;
    player().npcLevel[1] = 2;
    // Rows start at 0 and levels at 1, so level 1 reads row 0 and level 2 reads row 1.
    const int max1 = rows.Row(0).MaxMoney, max2 = rows.Row(1).MaxMoney;
    // A customer list of two villagers, as the shop keeper keeps it.
    LaraFSM* lara = nullptr;
    Build([&] {
        GameObject* o = NewObject("Lara");
        lara = &o->AddComponent<LaraFSM>();
        for (int id : {0, 1}) {
            GameObject* v = NewObject("Villager" + std::to_string(id));
            // The pay goes by the customer list and each entry's npcID, so it reaches villagers
            // that are inactive, as these are.
            v->SetActive(false);
            NPCFSM& npc = v->AddComponent<NPCFSM>();
            npc.npcID = id;
            lara->clinetList.emplace_back(&npc);
        }
        o->SetActive(false);
    });
    money->lara = lara;
    // 30 below the maximum, so a gain of 50 is cut to 30.
    player().npcCurrentGold[0] = max1 - 30;
    player().npcCurrentGold[1] = max2 + 7;  // over the max: left alone
    player().npcCurrentGold[2] = 0;         // not a customer
    FrameAt(30);
    EXPECT_EQ(player().npcCurrentGold[0], max1);
    EXPECT_EQ(player().npcCurrentGold[1], max2 + 7);
    EXPECT_EQ(player().npcCurrentGold[2], 0);
    // 120 below the maximum leaves room for the full 50, which ends at 70 below.
    player().npcCurrentGold[0] = max1 - 120;
    // The mark at 30 was done in the first pass and would not fire again in this cycle, so it is
    // cleared by hand.
    player().eventCheck = {0, 0, 0};
    FrameAt(30);
    EXPECT_EQ(player().npcCurrentGold[0], max1 - 70);
}

// One venture step, its outcome read ahead from a copy of the seeded stream.
struct VentureStepTest : EventClockTest {
    struct Ahead {
        int row, roll;
    };
    // Draws from a copy, so the game's own stream does not move. The draws must be in the game's
    // order: first the loss row, which is drawn even when no loss follows, then a roll from 0 to
    // 7. Nothing else may draw between this call and the venture step.
    Ahead Peek() {
        RandomStream copy = Random::Stream();
        const int row = copy.Range(0, DataManager::Tables().LossData.RowCount());
        return {row, copy.Range(0, 8)};
    }
    // Of the eight rolls, 0 and 3 are losses, 1 and 6 are alarms, and the other four are gains.
    static bool IsLoss(int roll) { return roll == 0 || roll == 3; }
    static bool IsAlarm(int roll) { return roll == 1 || roll == 6; }
};

TEST_F(VentureStepTest, EachRollGivesALossAnAlarmOrAGainAndEveryStepCounts) {
    bool seen[3] = {false, false, false};
    player().currentLevel = 15;
    player().mine_Level = 1;
    // Runs until each outcome has come up once, with 40 steps as the limit. The check after the
    // loop fails if the stream did not give all three.
    for (int step = 0; step < 40 && !(seen[0] && seen[1] && seen[2]); ++step) {
        // A mine venture of many steps, so it never ends here.
        player().mine_ProgressCheck = 1;
        player().mine_progressCount = 0;
        const Ahead a = Peek();
        const int gold = player().currentGold;
        const std::array<int, 10> gems = player().gems;
        // The gem kind that the next gain will pay, read before the step moves it on.
        const int kind = player().mine_EventCount;
        money->MineEventProcess();
        EXPECT_EQ(player().mine_progressCount, 1);
        if (IsLoss(a.roll)) {
            seen[0] = true;
            const auto& row = DataManager::Tables().LossData.Row(a.row);
            // The half is cut to a whole number as the game does it: a cost of 125 would give 62.
            const int loss = static_cast<int>(static_cast<float>(row.LossCost) * 0.5f);  // level 15: half
            EXPECT_EQ(money->lossMoney, loss);
            EXPECT_EQ(WindowText(), player().GetMineLossDialog(a.row) + "  <color=#FF3232>-" +
                                        std::to_string(loss) + "</color>");
            engine.Step();
            EXPECT_EQ(player().currentGold, gold) << "taken when the message closes";
            // Destroying the message counts as closing it, so the next frame takes the gold, and a
            // loss larger than the purse leaves 0.
            ClearWindows();
            engine.Step();
            EXPECT_EQ(player().currentGold, std::max(0, gold - loss));
        } else if (IsAlarm(a.roll)) {
            seen[1] = true;
            ASSERT_NE(Alarm(), nullptr);
            EXPECT_EQ(Alarm()->selectDestination, EventWindow02UIView::kMine);
            EXPECT_EQ(WindowText(), player().GetNpcDialog(104));
            Tap("RaidAlarmButton");
            engine.Step();
        } else {
            seen[2] = true;
            // The amount is taken from the display and only its range is checked, because Peek
            // does not read that far ahead. At mine level 1 it is 1 to 3.
            const int k = money->payItemAmount;
            EXPECT_GE(k, 1);
            EXPECT_LT(k, 4);
            EXPECT_EQ(player().gems[static_cast<size_t>(kind)], gems[static_cast<size_t>(kind)] + k);
            // Ten gem kinds in turn: kind 9 is followed by kind 0.
            EXPECT_EQ(player().mine_EventCount, (kind + 1) % 10);
            EXPECT_EQ(WindowText(), "I mined the " + player().GetGemName(kind) + ".\r\n<color=#099802>" +
                                        player().GetGemName(kind) + " X " + std::to_string(k) + "</color>");
            LetMessageClose();
        }
        // Time passes while messages close, so the clock is set back to keep it from reaching a
        // mark and running a venture step of its own.
        player().eventTime = 0;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(VentureStepTest, ALossAbove15TakesTheFullCostAndABusyVillageTurnsAnAlarmIntoAGain) {
    GameObject* cards = MakeWindow("CardTable");
    money->cardTableWindow = cards;
    // The open card table makes the village busy for the whole test, so a roll of 1 or 6 must end
    // as a gain.
    cards->SetActive(true);
    // One level above 15, the level at which the other test still sees half the cost.
    player().currentLevel = 16;
    bool lossSeen = false, alarmSeen = false;
    for (int step = 0; step < 60 && !(lossSeen && alarmSeen); ++step) {
        player().carriage_ProgressCheck = 1;
        player().carriage_ProgressCount = 0;
        const Ahead a = Peek();
        const int goods = player().eventGoodsCount;
        money->CarriageEventProcess();
        if (IsLoss(a.roll)) {
            lossSeen = true;
            EXPECT_EQ(money->lossMoney, DataManager::Tables().LossData.Row(a.row).LossCost);
        } else {
            alarmSeen = alarmSeen || IsAlarm(a.roll);
            EXPECT_EQ(Alarm(), nullptr);
            // The goods cycle has nine places, 0 to 8, so a gain at 8 goes back to 0.
            EXPECT_EQ(player().eventGoodsCount, (goods + 1) % 9) << "a gain, which moves the goods cycle";
        }
        // Removes this round's window, so that the next look for an alarm sees only what the next
        // step opens.
        ClearWindows();
        engine.Step();
    }
    EXPECT_TRUE(lossSeen && alarmSeen);
}

TEST_F(VentureStepTest, TheSharedGoodsCycleGivesEachKindItsStockAndName) {
    player().carriage_Level = 1;
    player().port_Level = 1;
    // Each case names a kind of goods and how to read its stock and its name. Kind 1 is listed
    // twice, because it is a seed for the carriage and a gem for the port.
    struct Case {
        int goods;
        int seedandgem;  // 0 carriage, 1 port
        std::function<int()> stock;
        std::function<std::string()> name;
    } cases[] = {
        {1, 0, [&] { return player().seeds[2]; }, [&] { return player().GetSeedName(2); }},
        {1, 1, [&] { return player().gems[4]; }, [&] { return player().GetGemName(4); }},
        {2, 1, [&] { return player().buyItems[19]; }, [&] { return player().GetItemName(19); }},
        {3, 0, [&] { return player().leather; }, [&] { return Description(187); }},
        {4, 0, [&] { return player().wood; }, [&] { return Description(225); }},
        {5, 1, [&] { return player().mine_Tool; }, [&] { return Description(198); }},
        {6, 0, [&] { return player().fishBait; }, [&] { return Description(226); }},
        {7, 1, [&] { return player().mine_Powder; }, [&] { return Description(199); }},
    };
    // These counters choose the seed, gem and item that are paid, which is why the cases read
    // seeds[2], gems[4] and buyItems[19]. Each moves on by one after its own gain, so a second
    // case of the same kind would need the next index.
    player().eventSeedCount = 2;
    player().eventGemCount = 4;
    player().eventItemCount = 19;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        const int before = c.stock();
        // Set by hand, since RandomGoods is called directly here and pays the amount it finds.
        money->payItemAmount = 3;
        money->RandomGoods(c.goods, c.seedandgem);
        EXPECT_EQ(c.stock(), before + 3);
        EXPECT_EQ(WindowText(), "I got the " + c.name() + ".\r\n<color=#099802>" + c.name() + " X 3</color>");
        EXPECT_TRUE(Message()->isGetItem);
        EXPECT_EQ(player().eventGoodsCount, c.goods + 1);
    }
    EXPECT_EQ(player().eventSeedCount, 3);
    EXPECT_EQ(player().eventGemCount, 5);
    EXPECT_EQ(player().eventItemCount, 0) << "shop goods cycle over 0..19";

    // Profit, sized by the carriage's level also for the port.
    player().carriage_Level = 10;
    player().port_Level = 1;
    // Kind 8 is the last of the cycle, so the shared count goes back to 0. The profit is drawn at
    // random, so only its range is checked.
    money->RandomGoods(8, 1);
    EXPECT_EQ(player().eventGoodsCount, 0);
    EXPECT_GE(money->payout, 500);
    EXPECT_LE(money->payout, 1500);
    EXPECT_EQ(WindowText(), "I made a profit of <color=#099802>" + std::to_string(money->payout) +
                                "</color> by selling goods.");
    // Read while the message is still up: a profit, like a loss, reaches the purse only when its
    // message closes.
    const int gold = player().currentGold;
    LetMessageClose();
    EXPECT_EQ(player().currentGold, gold + money->payout);
}

TEST_F(VentureStepTest, AVentureEndsAfterItsTiersSteps) {
    // One level from each tier: 3 steps at level 4, 5 from level 5 and 8 at level 10.
    struct Case {
        int level, steps;
    } cases[] = {{4, 3}, {5, 5}, {10, 8}};
    for (const Case& c : cases) {
        player().port_Level = c.level;
        player().port_ProgressCheck = 1;
        player().port_ProgressCount = 0;
        for (int i = 1; i <= c.steps; ++i) {
            // Checked before each step, so a venture that ends too early fails at the step where
            // it happened. At level 5 it must still be under way before step 5 and over after it.
            EXPECT_EQ(player().port_ProgressCheck, 1) << "level " << c.level << " step " << i;
            money->PortEventProcess();
            ClearWindows();
            engine.Step();
        }
        EXPECT_EQ(player().port_ProgressCheck, 0);
        EXPECT_EQ(player().port_ProgressCount, 0);
    }
}

TEST_F(VentureStepTest, MineGainsAtLevel10CanBeToolsOrGunpowderWhichLeaveTheGemKind) {
    player().mine_Level = 10;
    // Starts at the last gem kind, so the first gem gained also tests the return to 0.
    player().mine_EventCount = 9;
    bool supplySeen = false, gemSeen = false;
    for (int i = 0; i < 80 && !(supplySeen && gemSeen); ++i) {
        // A new copy each round, because the call below moves the real stream on.
        RandomStream copy = Random::Stream();
        // Same order as the game: an amount from 2 to 5, then a draw from 0 to 3 where 2 means a
        // supply, then the choice of tools or gunpowder. That last draw is made only for a supply,
        // which the && keeps to; the copy is not used after it.
        const int k = copy.Range(2, 6);
        const bool supply = copy.Range(0, 4) == 2;
        const bool tools = supply && copy.Range(0, 2) == 1;
        const int kind = player().mine_EventCount;
        const int toolsBefore = player().mine_Tool, powderBefore = player().mine_Powder;
        money->RandomGems();
        EXPECT_EQ(money->payItemAmount, k);
        if (supply) {
            supplySeen = true;
            EXPECT_EQ(player().mine_EventCount, kind);
            // Both stocks are checked each time, so a supply added to the wrong one, or to both,
            // fails.
            EXPECT_EQ(player().mine_Tool, toolsBefore + (tools ? k : 0));
            EXPECT_EQ(player().mine_Powder, powderBefore + (tools ? 0 : k));
            EXPECT_EQ(WindowText(), std::string(tools ? "I got the tool." : "I got the gunpowder.") +
                                        "\r\n<color=#099802>" + Description(tools ? 198 : 199) + " X " +
                                        std::to_string(k) + "</color>");
        } else {
            gemSeen = true;
            EXPECT_EQ(player().mine_EventCount, kind == 9 ? 0 : kind + 1);
        }
    }
    EXPECT_TRUE(supplySeen && gemSeen);
}

}  // namespace
}  // namespace vrpg
