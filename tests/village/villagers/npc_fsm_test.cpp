// Villagers: routes, rests, shop visits, home stays and talks with the avatar.
#include "village/villagers/npc_fsm.h"

#include <cstdlib>
#include <set>

#include "prefabs/village_characters.h"
#include "tests/village/village_world.h"
#include "village/villagers/lara_fsm.h"
#include "village/villagers/stay_house_time.h"

namespace vrpg {
namespace {

Vector3 RoutePoint(int i) { return {i * 3.0f, 0, 20}; }
std::vector<Vector3> Route() {
    std::vector<Vector3> r;
    for (int i = 0; i < 10; ++i) r.push_back(RoutePoint(i));
    return r;
}

struct VillagerTest : testing::VillageWorld {
    LaraFSM* lara = nullptr;
    StayHouseTime* house = nullptr;

    NPCFSM& Villager(bool master = false, bool noHome = false, int npcID = 4) {
        NPCFSM* v = nullptr;
        Build([&] {
            GameObject* home = NewObject("TomHouse");
            home->transform().SetPosition(RoutePoint(0) + Vector3(0, 0, -3));
            house = &home->AddComponent<StayHouseTime>();
            house->stayTime = 5;
            VillagerLayout villager{"Tom", npcID, 20, 25, master, noHome, Route()};
            v = &BuildVillager(&home->transform(), villager);
            GameObject* shop = NewObject("Lara");
            shop->SetTag("Lara");
            shop->transform().SetPosition(RoutePoint(9) + Vector3(0, 0, 2));
            lara = &shop->AddComponent<LaraFSM>();
            // Only her flags take part here: she calls nobody herself.
            lara->SetEnabled(false);
            v->laraPosition = shop;
        });
        engine.Step();  // scene start: placement
        return *v;
    }
    // Calls the villager to the shop, as the shop keeper does.
    static void CallToShop(NPCFSM& v) {
        v.isCallShop = true;
        v.isCallHouse = false;
        v.isRun = true;
    }
    // Ends the visit, as the shop keeper does.
    static void SendHome(NPCFSM& v) {
        v.isD01 = v.isD02 = v.isTalk = v.isRun = v.isCallShop = false;
        v.isCallHouse = true;
    }
};

TEST_F(VillagerTest, ARoamingVillagerPacesBetweenPointsOneAndEight) {
    NPCFSM& v = Villager();
    std::set<int> targets;
    int arrivals = 0;
    int walkingTo = -1;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        engine.Step();
        ASSERT_GE(v.positionNumber, 1);
        ASSERT_LE(v.positionNumber, 8);
        if (v.state != CharacterMotion::Idle) {
            targets.insert(v.positionNumber);
            walkingTo = v.positionNumber;
        } else if (walkingTo >= 0) {
            // Arrived; the new rest has already picked the next point.
            ++arrivals;
            ASSERT_LT(Vector3::Distance(v.transform().position(), RoutePoint(walkingTo)), 1e-3f);
            ASSERT_EQ(std::abs(v.positionNumber - walkingTo), 1);
            walkingTo = -1;
        }
    }
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(arrivals, 20);
}

// A free villager's next leg: run on a 1 or 4 of 0..5 (one in three), rest 2..6 s; a call
// to the shop always runs and a call home always walks.
TEST_F(VillagerTest, EachLegRunsOnItsRollAndCallsDecideTheGait) {
    NPCFSM& v = Villager();
    RandomStream& stream = Random::Stream();
    int runs = 0;
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
        RandomStream copy = stream;
        const int k = copy.Range(0, 6);
        v.MoveTypeSelection();
        ASSERT_EQ(v.isRun, k == 1 || k == 4) << "roll " << k;
        ASSERT_GE(v.restTime, 2.0f);
        ASSERT_LE(v.restTime, 6.0f);
        runs += v.isRun;
    }
    EXPECT_NEAR(runs / double(n), 1 / 3.0, 0.03);
    CallToShop(v);
    for (int i = 0; i < 20; ++i) {
        v.MoveTypeSelection();
        ASSERT_TRUE(v.isRun);
    }
    SendHome(v);
    v.isRun = true;
    for (int i = 0; i < 20; ++i) {
        v.MoveTypeSelection();
        ASSERT_FALSE(v.isRun);
    }
}

TEST_F(VillagerTest, AMasterNeverCalledWandersBetweenPointsOneAndFiveAndStaysOpen) {
    NPCFSM& v = Villager(true);
    EXPECT_TRUE(v.isTrafficMode);
    EXPECT_FALSE(v.closeBoardMesh->activeSelf());
    std::set<int> targets;
    for (int frame = 0; frame < 60 * 300; ++frame) {
        engine.Step();
        targets.insert(v.positionNumber);
        if (v.state == CharacterMotion::Idle) {
            ASSERT_GE(v.restTime, 3.0f);
            ASSERT_LE(v.restTime, 7.0f);
        }
        ASSERT_FALSE(v.isRun);
    }
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3, 4, 5}));
    // Called away it closes.
    CallToShop(v);
    engine.Step();
    EXPECT_FALSE(v.isTrafficMode);
    EXPECT_TRUE(v.closeBoardMesh->activeSelf());
}

TEST_F(VillagerTest, AShopVisitRunsToTheCounterTalksAndWalksHomeToStayIndoors) {
    NPCFSM& v = Villager();
    const int start = v.positionNumber;
    CallToShop(v);
    // The rest already drawn is not shortened; then one point a rest, running, no rests.
    ASSERT_TRUE(RunUntil([&] { return v.isTalk; }, v.restTime + 30));
    EXPECT_EQ(v.positionNumber, NPCFSM::kCounter);
    EXPECT_TRUE(lara->isGuest);
    EXPECT_LT(Vector3::Distance(v.transform().position(), RoutePoint(9)), 1e-3f);
    // Facing the shop keeper, who stands straight ahead along +z.
    EXPECT_NEAR(v.transform().forward().z, 1, 1e-3f);
    EXPECT_EQ(v.moveSpeed, 6);
    EXPECT_NE(start, NPCFSM::kCounter);

    // At the counter the avatar cannot make it a partner.
    MoveAvatarTo(v.transform().position() + Vector3(1, 0, 0));
    engine.RunFrames(3);
    EXPECT_FALSE(v.isTalkToPlayer);
    EXPECT_FALSE(avatar->isTalk);
    MoveAvatarTo(kFarAway);

    // The shop talk: each raised phase plays its clip, whose event puts the line up.
    v.isD01 = true;
    engine.RunFrames(2);
    EXPECT_EQ(v.state, CharacterMotion::DialogA);
    engine.RunSeconds(0.2f);
    std::set<std::string> firstLines;
    for (int row = 0; row < 10; ++row) firstLines.insert(player().GetShopDialog(row));
    EXPECT_TRUE(v.bubbleShown());
    EXPECT_TRUE(firstLines.count(BubbleText(v.speechBubble.get())));
    v.isD01 = false;
    engine.RunFrames(2);
    EXPECT_EQ(v.state, CharacterMotion::Idle);
    EXPECT_TRUE(v.isTalk);

    lara->isBuyItem = true;
    v.isD02 = true;
    engine.RunFrames(2);
    EXPECT_EQ(v.state, CharacterMotion::DialogB);
    engine.RunSeconds(0.2f);
    std::set<std::string> buyLines;
    for (int row = 14; row < 30; ++row) buyLines.insert(player().GetShopDialog(row));
    EXPECT_TRUE(buyLines.count(BubbleText(v.speechBubble.get())));
    engine.RunSeconds(2.6f);
    EXPECT_FALSE(v.bubbleShown());  // the clip's finish event

    SendHome(v);
    ASSERT_TRUE(RunUntil([&] { return v.isRoom; }, 40));
    EXPECT_EQ(v.positionNumber, 0);
    EXPECT_LT(Vector3::Distance(v.transform().position(), RoutePoint(0)), 1e-3f);
    engine.Step();
    EXPECT_TRUE(house->isStayRoom);
    EXPECT_EQ(v.moveSpeed, 2);  // walked home
    // Indoors for the house's stay, then out at point 0 going forward.
    engine.RunSeconds(4.9f);
    EXPECT_TRUE(v.isRoom);
    ASSERT_TRUE(RunUntil([&] { return !v.isRoom; }, 0.5f));
    EXPECT_FALSE(v.isCallHouse || v.isCallShop);
    EXPECT_EQ(v.positionNumber, 0);
    EXPECT_TRUE(v.isPlus);
    // Roaming again: out to point 1.
    ASSERT_TRUE(RunUntil([&] { return v.positionNumber == 1 && v.state != CharacterMotion::Idle; }, 10));
}

TEST_F(VillagerTest, AVillagerWithoutAHomeIsReleasedAtOnceAndRestsAtPointZero) {
    NPCFSM& v = Villager(false, true);
    v.isCallHouse = true;
    ASSERT_TRUE(RunUntil([&] { return v.isRoom; }, 40));
    engine.Step();
    EXPECT_FALSE(v.isRoom);
    EXPECT_FALSE(v.isCallHouse);
    EXPECT_FALSE(house->isStayRoom);
    // It rests at point 0 like at any other point, then walks on to point 1.
    ASSERT_TRUE(RunUntil([&] { return v.state == CharacterMotion::Idle && v.positionNumber == 1; }, 1));
    EXPECT_LT(Vector3::Distance(v.transform().position(), RoutePoint(0)), 1e-3f);
    EXPECT_GE(v.restTime, 2.0f);
    engine.RunSeconds(v.restTime - 0.1f);
    EXPECT_EQ(v.state, CharacterMotion::Idle);
    ASSERT_TRUE(RunUntil([&] { return v.state != CharacterMotion::Idle; }, 0.5f));
}

TEST_F(VillagerTest, AMastersStayEndsWithAShortRestAtPointOne) {
    NPCFSM& v = Villager(true);
    v.isCallHouse = true;
    ASSERT_TRUE(RunUntil([&] { return v.isRoom; }, 40));
    ASSERT_TRUE(RunUntil([&] { return !v.isRoom; }, 6));
    EXPECT_EQ(v.positionNumber, 1);
    EXPECT_EQ(v.restTime, 0.5f);
    engine.Step();
    EXPECT_TRUE(v.isTrafficMode);  // open again: no call is left
}

}  // namespace
}  // namespace vrpg
