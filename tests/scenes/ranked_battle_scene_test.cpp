// The ranked battle as a player meets it: scene 56 opens with both armies and both heroes,
// the fight runs to its decision, the result window pays by the ranking class, and its
// button leads back to the lobby.
#include "scenes/ranked_battle_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "content/tables/row_ids.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ranked/hexagon_result_manager.h"
#include "ranked/hexagon_soldiers.h"
#include "ranked/hexagon_spawn_manager.h"
#include "ranked/hexagon_ui_manager.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

struct RankedBattleTest : testing::GameFixture {
    HexagonBaseData& hexagon = *DataManager::Instance()->_hexagonData;
    LogCapture log;
    bool lobbyLoaded = false;

    RankedBattleTest() {
        engine.scenes().Register(kRankedBattleScene, kRankedBattleSceneName, BuildRankedBattleScene);
        engine.scenes().Register(55, "HexagonLobby", [this] { lobbyLoaded = true; });
        player().currentLevel = 20;
        player().currentWeaponAttack = 30;
        player().currentGold = 1000;
        player().currentSpiritExp = 1000;
        hexagon.hexagonUserLevel = 20;
        hexagon.hexagonUserName = "Rival";
        hexagon.hexagonWeaponAttack = 30;
        hexagon.hexagonClassIndex = 10;
        hexagon.hexagonFriendlySockets.fill(5);
        hexagon.hexagonUserSockets.fill(5);
        hexagon.hexagonFriendlyProperty.fill(0);
        hexagon.hexagonUserProperty.fill(1);
    }
    void Open() {
        engine.LoadSceneNow(kRankedBattleScene);
        engine.Step();
        result = engine.Find(kSpawnManagerName)->GetComponent<HexagonResultManager>();
        hero = engine.FindWithTag("Player")->GetComponent<BattleAllyState>();
    }
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (float t = 0; t < seconds; t += engine.frameStep()) {
            if (condition()) return true;
            engine.Step();
        }
        return condition();
    }
    std::string Shown(size_t i) { return result->setText[i]->text; }
    HexagonResultManager* result = nullptr;
    BattleAllyState* hero = nullptr;
};

TEST_F(RankedBattleTest, EachSocketSpawnsItsClassAtItsPointWithItsElement) {
    hexagon.hexagonFriendlySockets = {0, 1, 2, 3, 4, 5, 9, 5, 5, 5, 0};
    hexagon.hexagonFriendlyProperty = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 2};
    hexagon.hexagonUserSockets = {4, 3, 5, 5, 5, 5, 5, 5, 5, 5, 1};
    hexagon.hexagonUserProperty = {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1};
    Open();
    engine.Step();  // the soldiers' own set-up; they stand a frame's run from their points
    // Six own soldiers and three of the opponent's; a code outside the classes spawns nothing.
    EXPECT_EQ(hexagon.hexagonFriendlyTotalCount, 7);
    EXPECT_EQ(hexagon.hexagonUserTotalCount, 4);
    EXPECT_EQ(result->scoreText[1]->text, "7");
    EXPECT_EQ(result->scoreText[0]->text, "4");
    auto* spawner = engine.Find(kSpawnManagerName)->GetComponent<HexagonSpawnManager>();
    const char* names[] = {"Worrior", "Archer", "Bomber", "Ogre", "Wizard"};
    const auto own = engine.FindObjectsOfType<HexagonFriendlyBattleProcess>();
    ASSERT_EQ(own.size(), 6u);
    for (HexagonFriendlyBattleProcess* s : own) {
        const auto i = static_cast<size_t>(s->socketIndex);
        EXPECT_NE(s->gameObject().name().find(names[hexagon.hexagonFriendlySockets[i]]), std::string::npos);
        EXPECT_LT(
            Vector3::Distance(s->transform().position(), spawner->friendlyPoints[i]->transform().position()),
            0.5f);
        const int e = hexagon.hexagonFriendlyProperty[i];
        EXPECT_EQ(s->hState->property, e >= 0 && e <= 2 ? e + 1 : 5) << "socket " << i;
    }
    // The opponent's socket i stands at the point the shuffle gave it, a fresh order each battle.
    std::vector<int> order = spawner->randomNumber;
    std::sort(order.begin(), order.end());
    for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(k));
    const auto rivals = engine.FindObjectsOfType<HexagonEnemisBattleProcess>();
    ASSERT_EQ(rivals.size(), 3u);
    for (HexagonEnemisBattleProcess* s : rivals) {
        const auto i = static_cast<size_t>(s->socketIndex);
        const auto point = static_cast<size_t>(spawner->randomNumber[i]);
        EXPECT_LT(
            Vector3::Distance(s->transform().position(), spawner->userPoints[point]->transform().position()),
            0.5f);
        const int e = hexagon.hexagonUserProperty[i];
        EXPECT_EQ(s->eResult->property, e >= 0 && e <= 2 ? e + 1 : 5) << "socket " << i;
    }
    const std::vector<int> first = spawner->randomNumber;
    spawner->RandomNumber();
    EXPECT_NE(spawner->randomNumber, first);
}

TEST_F(RankedBattleTest, EmptyArmiesStillCountTheirHeroes) {
    Open();
    EXPECT_EQ(hexagon.hexagonFriendlyTotalCount, 1);
    EXPECT_EQ(hexagon.hexagonUserTotalCount, 1);
    EXPECT_FALSE(result->isBattleFinish);
}

// Eleven ogres against the opponent's hero alone: its fall wins, the window pays class 10's
// win on no loot (500 + 50 gold, 300 + 15 spirit exp, 3 points) and leads back to the lobby.
TEST_F(RankedBattleTest, TheOpponentsLastUnitFallingWinsAndPaysByClass) {
    hexagon.hexagonFriendlySockets.fill(3);
    hexagon.hexagonWinPoint = 7;
    Open();
    hero->isInfinite = true;
    ASSERT_TRUE(RunUntil([&] { return result->isBattleFinish; }, 120));
    EXPECT_EQ(hexagon.hexagonUserTotalCount, 0);
    ASSERT_TRUE(RunUntil([&] { return result->exitButton->activeSelf(); }, 6));
    EXPECT_EQ(Shown(0), Description(desc::kVictory));
    EXPECT_EQ(Shown(1), "3 Point");
    EXPECT_EQ(Shown(2), "500");
    EXPECT_EQ(Shown(4), "50");
    EXPECT_EQ(Shown(5), "15");
    EXPECT_EQ(player().currentGold, 1000 + 550);
    EXPECT_EQ(player().currentSpiritExp, 1000 + 315);
    EXPECT_EQ(hexagon.hexagonWinPoint, 10);
    result->exitButton->GetComponent<Button>()->onClick.Invoke();
    engine.Step();
    engine.Step();
    EXPECT_TRUE(lobbyLoaded);
}

// The hero alone against an army: its fall is the side's last, a loss with no death window.
TEST_F(RankedBattleTest, AHeroWithoutSoldiersFallsToALoss) {
    hexagon.hexagonUserSockets.fill(0);
    Open();
    ASSERT_TRUE(RunUntil([&] { return result->isBattleFinish; }, 180));
    EXPECT_EQ(hexagon.hexagonFriendlyTotalCount, 0);
    EXPECT_FALSE(result->playerDieWindow->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return result->exitButton->activeSelf(); }, 6));
    EXPECT_FALSE(result->playerDieWindow->activeSelf());
    EXPECT_EQ(Shown(1), "1 Point");
}

// An opponent soldier drops its loot only while the hero is on the field; every death
// refreshes the scoreboard.
TEST_F(RankedBattleTest, FallenOpponentsDropLootOnlyWhileTheHeroIsOnTheField) {
    hexagon.hexagonUserSockets.fill(0);
    Open();
    engine.Step();
    auto rivals = engine.FindObjectsOfType<HexagonEnemisBattleProcess>();
    ASSERT_EQ(rivals.size(), 11u);
    auto killHalf = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) rivals[i]->eResult->currentHp = 0;
        engine.RunSeconds(1.2f);  // past the death clip's event
    };
    killHalf(0, 6);
    EXPECT_GT(engine.FindGameObjectsWithTag("Item").size(), 0u);
    EXPECT_EQ(result->scoreText[0]->text, "6");
    for (GameObject* item : engine.FindGameObjectsWithTag("Item")) Destroy(item);
    engine.Step();
    engine.FindWithTag("Player")->SetActive(false);
    killHalf(6, 11);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Item").size(), 0u);
    EXPECT_EQ(result->scoreText[0]->text, "1");
}

}  // namespace
}  // namespace vrpg
