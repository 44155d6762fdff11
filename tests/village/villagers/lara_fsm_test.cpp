// The shop keeper: a whole visit at her counter, the sale's preparation and booking, the
// customer passes, her salary and her level screen.
#include "village/villagers/lara_fsm.h"

#include <set>

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/shop_keeper.h"
#include "prefabs/village_characters.h"
#include "tests/village/economy/economy_world.h"
#include "village/economy/event_window_ui_view.h"
#include "village/economy/money_ui_animation.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

constexpr ShopKeeperLayout kShop{
    {Vector3{28, 0, 1}, Vector3{31, 0, 3}, Vector3{32, 0, -2}, Vector3{34, 0, 2}, Vector3{33, 0, 0}}};
// The route's last point, index 9, which is the villagers' counter position. All customers share
// it, so their routes meet only here.
constexpr Vector3 kCustomerSpot{26, 0, 1};

std::vector<Vector3> RouteTo(float z) {
    std::vector<Vector3> r;
    for (int i = 0; i < 9; ++i) r.push_back({2.0f * static_cast<float>(i), 0, z});
    r.push_back(kCustomerSpot);
    return r;
}

struct ShopKeeperTest : testing::EconomyWorld {
    LaraFSM* lara = nullptr;
    std::vector<NPCFSM*> villagers;

    // Builds the keeper, her customers and her level screen in one batch, so each villager knows
    // her before it wakes. Villager i has npcID i and a route at z = 10 + 3i. The step at the end
    // lets her call the first guest.
    void MakeShop(int customers) {
        Build([&] {
            lara = &BuildShopKeeper(kShop, *money);
            for (int i = 0; i < customers; ++i) {
                VillagerLayout v{"Villager" + std::to_string(i),
                                 i,
                                 0,
                                 5,
                                 false,
                                 true,
                                 RouteTo(10.0f + 3.0f * static_cast<float>(i))};
                NPCFSM& npc = BuildVillager(nullptr, v);
                npc.laraPosition = &lara->gameObject();
                villagers.push_back(&npc);
            }
            GameObject& levelWindow = BuildLaraLevelScreen(*canvas, *money, *lara);
            (void)levelWindow;
        });
        // Set after the batch, because lara gets its value inside the build callback.
        money->lara = lara;
        engine.Step();
    }
    NPCFSM* Guest() { return lara->guest(); }
};

TEST_F(ShopKeeperTest, ACalledCustomerIsServedAtTheCounterAndTheHeroIsPaid) {
    player().buyItems = {};
    // Only goods 0 are in stock, so the sale must choose them and must take both units.
    player().buyItems[0] = 2;
    player().npcLevel[0] = 1;
    player().npcCurrentGold[0] = 1000;
    player().npcCurrentExp[0] = 0;
    player().currentGold = 100;
    MakeShop(1);
    NPCFSM* guest = Guest();
    ASSERT_EQ(guest, villagers[0]);
    EXPECT_TRUE(guest->isCallShop);
    EXPECT_TRUE(guest->isRun);

    ASSERT_TRUE(RunUntil([&] { return lara->isTalk; }, 120)) << "she reaches her counter";
    // The counter is disarmed for the length of a visit, and only her way back at the end of this
    // test arms it again.
    EXPECT_FALSE(lara->counterArmed());
    ASSERT_TRUE(RunUntil([&] { return lara->isD02; }, 15));
    // Booked at her reply: 2 units of goods 0 at a unit price in [20, 20 + int(0.05 * 20) + 5).
    EXPECT_EQ(player().buyItems[0], 0);
    // The price is partly random, so the total is worked out from what left the buyer's purse.
    // With int(0.05 * 20) = 1 the unit price is 20 to 25, which makes a total of 40 to 50.
    const int total = 1000 - player().npcCurrentGold[0];
    EXPECT_EQ(total % 2, 0);
    EXPECT_GE(total / 2, 20);
    EXPECT_LT(total / 2, 26);
    EXPECT_EQ(player().npcCurrentExp[0], 1) << "the buyer grows";
    ASSERT_TRUE(RunUntil([&] { return Message() != nullptr; }, 5));
    EXPECT_EQ(WindowText(), "I sold Rabbit Fur.\r\nRabbit Fur X 2    <color=#099802>" +
                                std::to_string(total) + "<size=18> Gold</size></color>");
    EXPECT_TRUE(guest->isCallHouse) << "the visit ended with the message";
    LetMessageClose();
    // The hero's gold is checked after the message has closed, although the buyer's purse was
    // charged at her reply.
    EXPECT_EQ(player().currentGold, 100 + total);
    // The count is read before waiting, so the test sees this visit's single increase whatever
    // value the game began with.
    const int salaryCount = player().laraSalaryCount;
    ASSERT_TRUE(RunUntil([&] { return player().laraSalaryCount != salaryCount; }, 6));
    EXPECT_EQ(player().laraSalaryCount, salaryCount + 1);
    ASSERT_TRUE(RunUntil([&] { return lara->counterArmed(); }, 30)) << "her way back arms the counter";
}

TEST_F(ShopKeeperTest, TheSaleTakesUpTo4UnitsAndOnlyABuyerWhoCanPay) {
    MakeShop(1);
    // Raised by hand in place of a walk to the counter, so the sale steps can be called directly.
    villagers[0]->isTalk = true;
    struct Case {
        int stock, purse, level, units;
        bool buys;
    } cases[] = {
        {2, 1000, 1, 2, true}, {9, 1000, 1, 4, true}, {9, 30, 1, 4, false}, {3, 100000, 10, 3, true}};
    for (const Case& c : cases) {
        // Gives each case its own number in a failure message: 1200, 1900, 930 and 100300.
        SCOPED_TRACE(c.stock * 100 + c.purse);
        player().buyItems = {};
        player().buyItems[3] = c.stock;
        player().npcLevel[0] = c.level;
        player().npcCurrentExp[0] = 0;
        player().npcCurrentGold[0] = c.purse;
        lara->isBuyItem = false;
        lara->SaleItemListCheck();
        // Goods 3 are the only ones in stock, so the random choice has a single outcome.
        EXPECT_EQ(lara->saleItemSelectNumber, 3);
        EXPECT_EQ(lara->saleItemLength, c.units);
        EXPECT_EQ(lara->isBuyItem, c.buys);
        // The exp is given while the sale is prepared, not when it is booked: the third buyer
        // cannot pay and still gains 1.
        EXPECT_EQ(player().npcCurrentExp[0], c.level >= 10 ? 0 : 1) << "a level 10 buyer gains no exp";
        // Booking acts on what the check above prepared, so SaleItemListCheck has to run first.
        // After a refusal it leaves the stock as it was.
        lara->BuyItemResultCalcu();
        EXPECT_EQ(lara->isSaleCheck, c.buys);
        EXPECT_EQ(player().buyItems[3], c.buys ? c.stock - c.units : c.stock);
        // Cleared so that the next case reads the result of its own booking and not this one's.
        lara->isSaleCheck = false;
    }

    // Nothing in stock: the no-goods line, nothing booked.
    player().buyItems = {};
    lara->SaleItemListCheck();
    EXPECT_TRUE(lara->isBuyItemNone);
    EXPECT_FALSE(lara->isBuyItem);
}

TEST_F(ShopKeeperTest, ASaleThatNoLongerHoldsAtBookingIsCalledOff) {
    MakeShop(1);
    villagers[0]->isTalk = true;
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"stock sold meanwhile", [&] { player().buyItems[5] = 1; }},
        {"purse spent meanwhile", [&] { player().npcCurrentGold[0] = 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().buyItems = {};
        player().buyItems[5] = 4;
        player().npcLevel[0] = 1;
        player().npcCurrentGold[0] = 1000;
        lara->SaleItemListCheck();
        ASSERT_TRUE(lara->isBuyItem);
        c.change();
        // Taken after the change, so the comparison below shows what the booking itself did, which
        // must be nothing.
        const int stock = player().buyItems[5], purse = player().npcCurrentGold[0];
        lara->BuyItemResultCalcu();
        EXPECT_FALSE(lara->isSaleCheck);
        EXPECT_EQ(player().buyItems[5], stock);
        EXPECT_EQ(player().npcCurrentGold[0], purse);
    }
}

TEST_F(ShopKeeperTest, EveryVillagerIsCalledOncePerPassAndANewPassFollowsAtOnce) {
    MakeShop(4);
    // MakeShop has already called the first guest. Three more calls complete the pass, and a set
    // of size 4 proves that nobody came twice.
    std::set<NPCFSM*> called{Guest()};
    for (int i = 0; i < 3; ++i) {
        lara->GuestUpDateCheck();
        called.insert(Guest());
        EXPECT_TRUE(Guest()->isCallShop);
        EXPECT_FALSE(Guest()->isCallHouse);
    }
    EXPECT_EQ(called.size(), 4u);
    // The call after the fourth guest starts a new pass: guestNumber returns to 0 and a guest is
    // ready without a further call.
    lara->GuestUpDateCheck();
    EXPECT_EQ(lara->guestNumber, 0);
    ASSERT_NE(Guest(), nullptr);
    EXPECT_TRUE(Guest()->isCallShop) << "the first of the new shuffle is called at once";
}

TEST_F(ShopKeeperTest, HerSalaryFallsOnThe13thVisitThenEvery15AndStopsAt0Gold) {
    MakeShop(1);
    // The salary is due when the count reaches 15. Starting from 2 that takes 13 visits, and the
    // next one falls 15 visits later, on the 28th.
    player().laraSalaryCount = 2;  // a new game's count
    const int salary = DataManager::Tables().laraData.Row(player().laraLevel).Salary;
    // Enough for two full salaries with 10 Gold over, so the third one cannot be paid in full.
    player().currentGold = salary * 2 + 10;
    std::vector<int> paidAt;
    for (int visit = 1; visit <= 28; ++visit) {
        const int gold = player().currentGold;
        lara->SalaryCount();
        ClearWindows();
        engine.Step();
        // A payment is recognised by the change in the hero's gold, and the visit on which it
        // happened is noted.
        if (player().currentGold != gold) paidAt.push_back(visit);
    }
    EXPECT_EQ(paidAt, (std::vector<int>{13, 28}));
    EXPECT_EQ(player().currentGold, 10);
    for (int visit = 0; visit < 15; ++visit) {
        lara->SalaryCount();
        ClearWindows();
        engine.Step();
    }
    // The third salary takes the 10 Gold that are left instead of going below zero, and the count
    // starts again from 0.
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().laraSalaryCount, 0);
}

TEST_F(ShopKeeperTest, HerLevelScreenRaisesForGoldAndSpiritExpAndAnswersTheCapFirst) {
    MakeShop(1);
    lara->shopWindow->SetActive(true);
    engine.Step();
    const LaraDataList::Param& row = DataManager::Tables().laraData.Row(1);
    EXPECT_EQ(lara->setText[0]->text, Description(53) + " 1 / 20");
    EXPECT_EQ(lara->setText[1]->text, Description(0) + "  " + std::to_string(row.Cost));
    // The gauge shows level over cap: 1 / 20 = 0.05.
    EXPECT_FLOAT_EQ(lara->levelGauge->fillAmount(), 0.05f);
    struct Case {
        int gold, exp, refusal;
    } cases[] = {{row.Cost - 1, row.UseExp, 16}, {row.Cost, row.UseExp - 1, 50}};
    for (const Case& c : cases) {
        SetPurse(c.gold, c.exp);
        lara->ButtonEvent_LaraLevelUp();
        EXPECT_EQ(lara->cautionText->text, Description(c.refusal));
        EXPECT_EQ(player().laraLevel, 1);
        // Closed so that the next refusal does not meet a window that is still open.
        lara->cautionWindow->SetActive(false);
    }
    // Exactly the price is enough, and both purses end at 0.
    SetPurse(row.Cost, row.UseExp);
    lara->ButtonEvent_LaraLevelUp();
    EXPECT_EQ(player().laraLevel, 2);
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().currentSpiritExp, 0);
    EXPECT_EQ(lara->setText[0]->text, Description(53) + " 2 / 20");

    player().laraLevel = 20;
    // The level was set directly, so the screen has to be redrawn by hand. At the cap the cost
    // line loses its number and the gauge is full.
    lara->UIUpdateView();
    EXPECT_EQ(lara->setText[1]->text, Description(0));
    EXPECT_EQ(lara->explanText[5]->text, Description(60));
    EXPECT_FLOAT_EQ(lara->levelGauge->fillAmount(), 1.0f);
    lara->cautionWindow->SetActive(true);
    // Emptied so that text 61 can only come from the press that follows.
    lara->cautionText->text = "";
    lara->ButtonEvent_LaraLevelUp();
    EXPECT_EQ(lara->cautionText->text, Description(61)) << "even over an open caution window";
}

}  // namespace
}  // namespace vrpg
