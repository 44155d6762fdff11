// The peddlers: how many villagers become peddlers, the prices of the day, the offer shown in
// a talk, the purchase into the villager's purse, and the presses that buy nothing.
#include "facilities/manager_personal_business.h"

#include <set>

#include "core/state/data_manager.h"
#include "engine/ui/text.h"
#include "facilities/construction/manager_building.h"
#include "prefabs/peddler_window.h"
#include "prefabs/village_characters.h"
#include "tests/facilities/facility_world.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {
namespace {

// The pairs sit on both sides of each step: 2 and 3, 6 and 7, 10 and 11. The pair with 22
// candidates shows that the count stays at three well past the last step.
TEST(PeddlerCount, FewerThanThreeCandidatesGiveNoneThenOneTwoOrThree) {
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {6, 1}, {7, 2}, {10, 2}, {11, 3}, {22, 3}};
    for (auto [candidates, peddlers] : cases)
        EXPECT_EQ(Manager_PersonalBusiness::PeddlerCount(candidates), peddlers) << candidates;
}

// Holds raw pointers into the scene that BuildVillage makes, so they are null or empty until a
// test calls it. The index in villagers is also the villager's number in the player's purse array,
// with ordinary villagers first and masters after them.
struct PeddlerTest : testing::FacilityWorld {
    Manager_PersonalBusiness* business = nullptr;
    std::vector<NPCFSM*> villagers;

    // The service on the hub with the given base price for every kind, then `roamers` ordinary
    // villagers and `masters` facility owners, each standing at its own spot.
    void BuildVillage(int roamers, int masters, int basePrice = 100) {
        // The base prices go in before the first step. By the time BuildVillage returns,
        // goodsPrice holds the prices of the day, so a test that depends on the player's level
        // must set it before this call.
        Build([&] {
            windows->npcTrafficWindow = MakeWindow("npcTrafficWindow", canvas);
            business = &BuildPeddlers(*hub, *windows, *money);
            business->goodsPrice.fill(basePrice);
            business->vPlayer = avatar;
            for (int i = 0; i < roamers + masters; ++i) {
                // Villagers stand 10 apart along x, so the avatar beside one is far from the next:
                // villager 3 is at x 30, z 60.
                const Vector3 at{10.0f * static_cast<float>(i), 0, 60};
                // The master flag is true from index `roamers` on. All ten points of the layout
                // are the same spot, which keeps the villager where the talk helper expects it.
                VillagerLayout l{"Villager" + std::to_string(i), i, 0, 1, i >= roamers, false,
                                 std::vector<Vector3>(10, at)};
                villagers.push_back(&BuildVillager(nullptr, l));
            }
        });
        engine.Step();
    }
    // The avatar talks to villager i, which has become a peddler of goods kind `kind`.
    NPCFSM& TalkToPeddler(int i, int kind) {
        // Sets the peddler state by hand instead of going through CheckNPC, so the test decides
        // who trades and in which goods.
        NPCFSM& v = *villagers[static_cast<size_t>(i)];
        v.isTrafficMode = true;
        v.goodsSelectNumber = kind;
        MoveAvatarTo(v.transform().position() + Vector3(0, 0, 1));
        // Two frames pass before returning, so callers can read the offer straight away.
        engine.Step();
        engine.Step();
        return v;
    }
    // Masters are left out of the sum, so this alone can't show that a master was chosen; the test
    // below checks the candidate list for that.
    int Peddlers() {
        int n = 0;
        for (NPCFSM* v : villagers) n += !v->isMaster && v->isTrafficMode;
        return n;
    }
    // An empty reference counts as not shown, so a false result doesn't tell a hidden object from
    // one that was never set.
    bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(PeddlerTest, TheChosenPeddlersAreDifferentVillagersAndNeverMasters) {
    // The four masters would change the result if they were counted: 7 candidates give two
    // peddlers, but 11 would give three.
    BuildVillage(7, 4);
    business->CheckNPC();
    EXPECT_EQ(business->npcList.size(), 7u);
    EXPECT_EQ(business->selectNumberAmount, 2);
    // A set drops repeats, so the same villager drawn twice would leave one entry instead of two.
    const std::set<int> chosen(business->randomNumbers.begin(), business->randomNumbers.end());
    EXPECT_EQ(chosen.size(), 2u);
    EXPECT_EQ(Peddlers(), 2);
    for (const Ref<NPCFSM>& candidate : business->npcList) EXPECT_FALSE(candidate->isMaster);
}

TEST_F(PeddlerTest, TheConstructionScreenChoosesThePeddlersWhenTheVillageStarts) {
    // Three ordinary villagers are the fewest that give a peddler, so exactly one is expected once
    // the choice is made.
    BuildVillage(3, 0);
    ASSERT_EQ(Peddlers(), 0);
    // The test never calls CheckNPC itself. The only change between no peddler and one is this
    // component joining the hub and running for a step.
    Build([&] { hub->AddComponent<Manager_Building>(); });
    engine.Step();
    EXPECT_EQ(Peddlers(), 1);
}

TEST_F(PeddlerTest, AtLevel10APriceLiesBetween121And219ForTheWholeVisit) {
    // Must come before BuildVillage, which settles the prices from the base of 100.
    player().currentLevel = 10;
    BuildVillage(1, 0);
    for (int price : business->goodsPrice) {
        EXPECT_GE(price, 121);
        EXPECT_LE(price, 219);
    }
    // Every villager offers one of the six kinds.
    for (NPCFSM* v : villagers) {
        // The kind is used as an index into goodsPrice, so it has to stay within 0 to 5.
        EXPECT_GE(v->goodsSelectNumber, 0);
        EXPECT_LT(v->goodsSelectNumber, 6);
    }
}

TEST_F(PeddlerTest, ATalkWithAPeddlerShowsItsGoodsAndTheirPrice) {
    BuildVillage(1, 0);
    // Each pair is a goods kind and the number of its name among the descriptions. The numbers
    // follow no order, so they have to be listed.
    const std::pair<int, int> kinds[] = {{0, 225}, {1, 187}, {2, 198}, {3, 199}, {4, 226}, {5, 260}};
    for (auto [kind, name] : kinds) {
        TalkToPeddler(0, kind);
        EXPECT_EQ(business->selectGoods, kind);
        EXPECT_EQ(business->setText[0]->text, Description(name));
        EXPECT_EQ(business->setText[1]->text,
                  Description(58) + "  " + std::to_string(business->goodsPrice[static_cast<size_t>(kind)]));
        EXPECT_EQ(business->buttonText->text, Description(349));
        EXPECT_TRUE(Shown(business->TrafficWindow));
        // Walking away ends the talk, so the next kind is shown by a new talk and not by a window
        // left open from this one.
        MoveAvatarTo(kFarAway);
        engine.Step();
        engine.Step();
    }
    // A kind outside the six writes only the button.
    business->setText[0]->text = "kept";
    // The marker text set above would be replaced if kind 6 wrote a name.
    business->SelectGoodsCulcu(6);
    EXPECT_EQ(business->setText[0]->text, "kept");
}

TEST_F(PeddlerTest, OnePurchaseFillsThePurseUpToItsCapAndEndsTheTrade) {
    BuildVillage(2, 0);
    // Uses villager 1 instead of 0, so a purchase paid into the wrong purse would show.
    NPCFSM& v = TalkToPeddler(1, 4);
    const int price = business->goodsPrice[4];
    // NPC levels count from 1 and table rows from 0, so level 1 reads row 0.
    const auto& row = DataManager::Tables().npcValue.Row(player().npcLevel[1] - 1);
    // Leaves room for just 10 gold, so a price above that has to be cut at the cap.
    player().npcCurrentGold[1] = row.MaxMoney - 10;  // the part above the cap is not kept
    // Exactly the price: gold equal to the price is enough, and the purse must end at 0.
    SetPurse(price, 0);
    const int bait = player().fishBait;
    business->ButtonEvent_Buy();
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(GoldPopup(), "-" + std::to_string(price));
    EXPECT_EQ(player().fishBait, bait + 1);
    EXPECT_EQ(player().npcCurrentGold[1], row.MaxMoney);
    EXPECT_EQ(business->npcGoldText->text,
              std::to_string(row.MaxMoney) + " / " + std::to_string(row.MaxMoney));
    EXPECT_FALSE(v.isTrafficMode);
    EXPECT_FALSE(Shown(business->TrafficWindow));
    // The avatar still stands beside the villager, so this step would bring the window back if the
    // trade were still on.
    engine.Step();
    EXPECT_FALSE(Shown(business->TrafficWindow));  // the villager no longer offers goods
}

TEST_F(PeddlerTest, ShortGoldIsRefusedAndAPressUnderTheCautionOrWithoutPartnerBuysNothing) {
    BuildVillage(1, 0);
    TalkToPeddler(0, 0);
    const int price = business->goodsPrice[0];
    // One gold short, the nearest amount that must be refused.
    SetPurse(price - 1, 0);
    const int wood = player().wood;
    business->ButtonEvent_Buy();
    EXPECT_TRUE(Shown(business->cautionWindow));
    EXPECT_EQ(business->cautionText->text, Description(16));
    EXPECT_EQ(player().wood, wood);
    EXPECT_EQ(player().currentGold, price - 1);

    // Now the gold suffices, so the open caution window is the only thing left that can stop the
    // purchase.
    SetPurse(price, 0);
    business->ButtonEvent_Buy();  // the caution window is still up
    EXPECT_EQ(player().currentGold, price);
    // Closed by hand so that the last press can fail only for want of a partner.
    business->cautionWindow->SetActive(false);

    MoveAvatarTo(kFarAway);
    engine.Step();
    // Without this the final press could be a normal purchase and the checks below would test
    // something else.
    ASSERT_TRUE(avatar->DialogNPC.empty());
    const int purse = player().npcCurrentGold[0];
    business->ButtonEvent_Buy();
    EXPECT_EQ(player().currentGold, price);
    EXPECT_EQ(player().wood, wood);
    EXPECT_EQ(player().npcCurrentGold[0], purse);
}

}  // namespace
}  // namespace vrpg
