// The village's one event window: messages and their gold, the replacement rule, the raid
// alarm's gauge, its button and the castle's repair bill.
#include <algorithm>
#include <functional>

#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/village/economy/economy_world.h"
#include "village/economy/event_window02_ui_view.h"
#include "village/economy/event_window_ui_view.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {
namespace {

// Opens messages and raid alarms through the currency display `money`, moves engine time on, then
// compares the player's gold, the pop-up, the texts and the scene with what the event should leave
// behind. A money message changes the gold when its window goes, so the tests look both before and
// after LetMessageClose. TakeSounds hands over the sounds heard so far and empties the list, which
// is why SetUp drops its result.
struct EventWindowTest : testing::EconomyWorld {
    void SetUp() override {
        player().currentGold = 1000;
        TakeSounds();
    }
    // A missing object counts as hidden, so the check fails instead of dereferencing null. The
    // index itself is not checked and must lie within `pictures`.
    bool PictureShown(const std::vector<Ref<GameObject>>& pictures, int i) {
        GameObject* o = pictures[static_cast<size_t>(i)].get();
        return o && o->activeSelf();
    }
};

TEST_F(EventWindowTest, SaleAndSalaryMoveTheirGoldWhenTheMessageCloses) {
    // goldAfter counts from 1000: the sale gives 1000 + 84 = 1084, so 84 is the price of the three
    // furs together; the salary leaves 1000 - 120 = 880. A salary of 5000 stops at 0, yet its
    // pop-up still shows the full amount.
    struct Case {
        const char* what;
        std::function<void(MoneyUIAnimation&)> open;
        std::string text;
        int goldAfter;
        const char* popup;
    } cases[] = {
        {"sale", [](MoneyUIAnimation& m) { m.ShopEventWindowView("Rabbit Fur", 84, 3); },
         "I sold Rabbit Fur.\r\nRabbit Fur X 3    <color=#099802>84<size=18> Gold</size></color>", 1084,
         "+84"},
        {"salary", [](MoneyUIAnimation& m) { m.SalaryEventWindowView(120); },
         "payment of salary!!!\r\nI paid Lara <color=#EB1A1A>120<size=18> Gold</size></color>", 880, "-120"},
        {"salary over the purse", [](MoneyUIAnimation& m) { m.SalaryEventWindowView(5000); },
         "payment of salary!!!\r\nI paid Lara <color=#EB1A1A>5000<size=18> Gold</size></color>", 0, "-5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player().currentGold = 1000;
        ClearPopups();
        c.open(*money);
        ASSERT_NE(Message(), nullptr);
        EXPECT_EQ(WindowText(), c.text);
        EXPECT_TRUE(PictureShown(Message()->characterImages, EventWindowUIView::kShopKeeper));
        engine.RunSeconds(2.9f);
        EXPECT_EQ(player().currentGold, 1000) << "nothing moves while the message is up";
        LetMessageClose();
        EXPECT_EQ(Message(), nullptr);
        EXPECT_EQ(player().currentGold, c.goldAfter);
        EXPECT_EQ(GoldPopup(), c.popup);
    }
}

TEST_F(EventWindowTest, ASaleOverAnOpenMessagePaysAtOnceAndLeavesThatMessageUp) {
    money->ShowMoneyMessage(EventWindowUIView::kMine, "a loss", 300, false);
    // Kept to prove by identity below that the sale did not swap the window for another.
    GameObject* loss = OpenWindow();
    money->ShopEventWindowView("Rabbit Fur", 84, 3);
    EXPECT_EQ(player().currentGold, 1084);
    EXPECT_EQ(GoldPopup(), "+84");
    EXPECT_EQ(OpenWindow(), loss);
    EXPECT_EQ(WindowText(), "a loss");
    // With the loss still open, the salary is also taken at once: 1084 - 50 = 1034. The loss
    // follows on closing: 1034 - 300 = 734.
    money->SalaryEventWindowView(50);
    EXPECT_EQ(player().currentGold, 1034);
    LetMessageClose();
    EXPECT_EQ(player().currentGold, 734) << "the loss still takes its gold when it closes";
}

TEST_F(EventWindowTest, AHarvestReplacesAMoneyMessageWhoseGoldMovesThenButNeverARaidAlarm) {
    money->ShopEventWindowView("Rabbit Fur", 84, 3);
    money->FarmEventWindowView(0);
    // The replacement is looked at after a frame has run; the child count below then shows that
    // the old window has left the root and is not merely covered.
    engine.Step();
    EXPECT_EQ(player().currentGold, 1084) << "the replaced sale paid on its way out";
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(WindowText(), "<color=#099802>" + player().GetPlantName(0) + "</color> was harvested.");
    EXPECT_TRUE(PictureShown(Message()->characterImages, EventWindowUIView::kFarm));
    EXPECT_EQ(eventRoot->transform().childCount(), 1);
    LetMessageClose();
    EXPECT_EQ(player().currentGold, 1084) << "a harvest message moves no gold";

    money->ShowRaidAlarm(EventWindow02UIView::kMine, EventWindow02UIView::kMinePicture, 104);
    GameObject* alarm = OpenWindow();
    money->FarmEventWindowView(1);
    engine.Step();
    EXPECT_EQ(OpenWindow(), alarm);
}

TEST_F(EventWindowTest, AnItemMessagePlaysItsSoundWhenItGoes) {
    money->ShowItemMessage(EventWindowUIView::kCarriage, "I got the Wood.");
    // Drops whatever the opening played, so effect11 below must come from the closing.
    TakeSounds();
    LetMessageClose();
    const std::vector<std::string> sounds = TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), std::string("effect11")), sounds.end())
        << ::testing::PrintToString(sounds);
}

TEST_F(EventWindowTest, ARaidAlarmLoadsItsTripOnceTheGaugeIsFull) {
    EventWindow02UIView* alarm =
        money->ShowRaidAlarm(EventWindow02UIView::kLand, EventWindow02UIView::kCarriagePicture, 106);
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(alarm->eventText->text, player().GetNpcDialog(106));
    EXPECT_EQ(alarm->buttonText->text, Description(350));
    EXPECT_TRUE(PictureShown(alarm->characterImages, EventWindow02UIView::kCarriagePicture));
    const std::string village = engine.activeSceneName();
    // 6.5 s falls just short of the fill and 0.3 s more makes 6.8 s, just past it, so the two runs
    // bracket the moment of loading.
    engine.RunSeconds(6.5f);
    EXPECT_EQ(engine.activeSceneName(), village) << "about 6.7 s to fill";
    EXPECT_LT(alarm->gauge->fillAmount(), 1.0f);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(engine.activeSceneName(), "Business_Land");
}

TEST_F(EventWindowTest, ItsButtonCallsATripOffAndTheClockRunsOn) {
    player().eventTime = 10;
    money->ShowRaidAlarm(EventWindow02UIView::kSea, EventWindow02UIView::kPortPicture, 105);
    engine.RunSeconds(1);
    EXPECT_FLOAT_EQ(player().eventTime, 10) << "the clock stands still under the alarm";
    const std::string village = engine.activeSceneName();
    Tap("RaidAlarmButton");
    // Longer than the 6.7 s the gauge needs, so a trip not called off would have changed the scene
    // by now. With the clock running again, eventTime goes from 10 to about 18; the 17.5 bound
    // leaves some slack.
    engine.RunSeconds(8);
    EXPECT_EQ(engine.activeSceneName(), village);
    EXPECT_EQ(OpenWindow(), nullptr);
    EXPECT_GT(player().eventTime, 17.5f);
    EXPECT_EQ(player().currentGold, 1000);
}

TEST_F(EventWindowTest, TheCastleAlarmsButtonSettlesARepairBill) {
    player().currentLevel = 10;
    player().castleLevel = 3;
    player().castleCurrentHp = 7;
    const int maxHp = player().GetCastleData(3).CastleMaxHp;
    // The bill lies between 1100 and 1500, so 5000 pays it in full while 900 is used up and the
    // gold stops at 0.
    struct Case {
        int gold;
    } cases[] = {{5000}, {900}};
    const std::string village = engine.activeSceneName();
    for (const Case& c : cases) {
        player().currentGold = c.gold;
        EventWindow02UIView* alarm =
            money->ShowRaidAlarm(EventWindow02UIView::kCastle, EventWindow02UIView::kCastlePicture, 107);
        ASSERT_NE(alarm, nullptr);
        Tap("RaidAlarmButton");
        EXPECT_FALSE(alarm->eventRoot->activeSelf());
        EXPECT_TRUE(alarm->resultRoot->activeSelf());
        EXPECT_EQ(alarm->totalMoney, alarm->mending + alarm->secuity + alarm->restore + alarm->cost);
        // Each charge is a draw in [15, 26) times the level plus its base.
        EXPECT_GE(alarm->totalMoney, 1100);
        // At level 10 a charge's draw adds 150 to 250, so four add 600 to 1000; with bases of 500
        // together the bill lies between 1100 and 1500.
        EXPECT_LE(alarm->totalMoney, 1500);
        EXPECT_EQ((alarm->mending - 200) % 10, 0);
        EXPECT_EQ(player().currentGold, std::max(0, c.gold - alarm->totalMoney));
        // The castle is left with a tenth of its full points, cut to a whole number, even when the
        // purse fell short of the bill.
        EXPECT_EQ(player().castleCurrentHp, static_cast<int>(static_cast<float>(maxHp) * 0.1f));
        EXPECT_EQ(alarm->damageText[0]->text, Description(306) + "  " + std::to_string(alarm->mending));
        EXPECT_EQ(alarm->damageText[3]->text, Description(309) + "  " + std::to_string(alarm->cost));
        EXPECT_EQ(alarm->damageText[4]->text, "-" + std::to_string(alarm->totalMoney));
        EXPECT_EQ(alarm->damageText[5]->text, Description(311));
        engine.RunSeconds(2.4f);
        EXPECT_NE(OpenWindow(), nullptr);
        engine.RunSeconds(0.2f);
        EXPECT_EQ(OpenWindow(), nullptr) << "the bill goes 2.5 s later";
        EXPECT_EQ(engine.activeSceneName(), village);
    }
}

}  // namespace
}  // namespace vrpg
