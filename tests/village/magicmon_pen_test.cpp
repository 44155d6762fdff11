// The village's magicmon pen: wandering between the waypoints, heading for dropped food,
// eating it once with its exp and level-up, and the level cap that ends both.
#include <gtest/gtest.h>

#include <set>

#include "core/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "facilities/manager_pet.h"
#include "prefabs/village_magicmons.h"
#include "tests/village/village_world.h"
#include "village/magicmon_fsm.h"

namespace vrpg {
namespace {

// The pen is built once per test around a shop whose showMagicmons list holds the pets. Tests
// change player levels and exp directly, drop food, step the engine and then read the pets' public
// state.
class MagicmonPenTest : public testing::VillageWorld {
  protected:
    MagicmonPenTest() {
        Build([this] {
            shop = &NewObject("Shop")->AddComponent<Manager_Pet>();
            BuildMagicmonPen(*shop, {20, 0, 20});
        });
        // Slots 0 and 1 stay active and the other six are switched off, then one step runs a frame
        // with just those two.
        for (int k = 0; k < 8; ++k) Pet(k).gameObject().SetActive(k < 2);  // two bought
        engine.Step();
    }
    MagicmonFSM& Pet(int k) {
        return *shop->showMagicmons[static_cast<size_t>(k)]->GetComponent<MagicmonFSM>();
    }
    // The object and the avatar's count go up together, as eating takes both away again. A test
    // that needs a count with no food sets foodCount by hand.
    GameObject* DropFood(Vector3 at) {
        GameObject* food = engine.Instantiate(MagicmonFoodPrefab(), at, Quaternion::identity());
        ++avatar->foodCount;
        return food;
    }
    // Despite its name the field holds the exp gathered so far: one food takes it from 0 to 1.
    int Exp(int k) { return player().magicmon_MaxExp[static_cast<size_t>(k)]; }
    int Level(int k) { return player().magicmon_Level[static_cast<size_t>(k)]; }
    // Rows count from zero, so level 29 reads row 28.
    int ExpNeeded(int level) { return DataManager::Tables().magicmonData.Row(level - 1).Exp; }
    Manager_Pet* shop = nullptr;
};

TEST_F(MagicmonPenTest, WandersBetweenWaypointsForThreeToSevenSecondsAtATime) {
    MagicmonFSM& pet = Pet(0);
    EXPECT_GE(pet.restTime, 3);
    EXPECT_LE(pet.restTime, 7);
    std::set<int> visited, states;
    // 2400 steps, which is 40 s at 60 steps a second: long enough for several rests of at most 7
    // s.
    for (int i = 0; i < 60 * 40; ++i) {
        engine.Step();
        visited.insert(pet.positionNumber);
        states.insert(pet.state);
    }
    EXPECT_GE(visited.size(), 3u);
    EXPECT_EQ(states, (std::set<int>{0, 2})) << "runs to a waypoint, idles there";
}

TEST_F(MagicmonPenTest, HeadsForFoodAndEatsItForOneExpPointAndThreeSecondsOfEating) {
    MagicmonFSM& pet = Pet(0);
    Pet(1).gameObject().SetActive(false);  // it alone goes for the food
    player().magicmon_Level[0] = 3;
    player().magicmon_MaxExp[0] = 0;
    GameObject* food = DropFood(pet.transform().position() + Vector3{3, 0, 0});
    // The Ref turns false once the object is destroyed, so it can be tested after the food is
    // gone, when the raw pointer may no longer be used.
    Ref<GameObject> kept = food;
    ASSERT_TRUE(RunUntil([&] { return pet.isFood; }, 5));
    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(avatar->foodCount, 0);
    EXPECT_EQ(pet.state, 6);
    EXPECT_TRUE(pet.foodFx->activeSelf());
    engine.Step();
    EXPECT_FALSE(kept);
    // With the single step before it this stays just short of 3 s; the next 0.3 s goes past it.
    engine.RunSeconds(2.8f);
    EXPECT_TRUE(pet.isFood) << "eating lasts 3 s";
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(pet.isFood);
}

TEST_F(MagicmonPenTest, ReachingTheTablesExpLevelsUpAndLevelThirtyIgnoresFood) {
    MagicmonFSM& pet = Pet(0);
    Pet(1).gameObject().SetActive(false);
    player().magicmon_Level[0] = 29;
    // One point below what the table asks, so a single food is enough to level up and the exp
    // starts again at 0.
    player().magicmon_MaxExp[0] = ExpNeeded(29) - 1;
    DropFood(pet.transform().position() + Vector3{1, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return pet.isFood; }, 5));
    EXPECT_EQ(Level(0), 30);
    EXPECT_EQ(Exp(0), 0);
    // Eating must be over first, or the second food could be ignored because the pet is busy and
    // not because of its level.
    ASSERT_TRUE(RunUntil([&] { return !pet.isFood; }, 4));
    // At 30 the food lying under it stays, and so does the count.
    GameObject* food = DropFood(pet.transform().position());
    engine.RunSeconds(1);
    EXPECT_TRUE(food->activeInHierarchy());
    EXPECT_EQ(avatar->foodCount, 1);
    EXPECT_EQ(Exp(0), 0);
}

TEST_F(MagicmonPenTest, TwoMagicmonsTouchingOneFoodInAFrameEatItOnce) {
    MagicmonFSM& a = Pet(0);
    MagicmonFSM& b = Pet(1);
    player().magicmon_Level[0] = player().magicmon_Level[1] = 2;
    // The pets stand 0.6 apart with the food halfway, 0.3 from each, so both reach it in the same
    // frame.
    b.transform().SetPosition(a.transform().position() + Vector3{0.6f, 0, 0});
    DropFood(a.transform().position() + Vector3{0.3f, 0, 0});
    engine.Step();
    engine.Step();
    // Either pet may win, so the checks use sums. A count of 0 also shows that it was lowered once
    // and not twice.
    EXPECT_EQ(Exp(0) + Exp(1), 1);
    EXPECT_EQ(a.isFood + b.isFood, 1);
    EXPECT_EQ(avatar->foodCount, 0);
}

TEST_F(MagicmonPenTest, ACountWithoutFoodLyingAboutLeavesItWandering) {
    avatar->foodCount = 2;
    engine.RunSeconds(2);
    EXPECT_FALSE(Pet(0).foodPosition);
    EXPECT_FALSE(Pet(0).isFood);
}

}  // namespace
}  // namespace vrpg
