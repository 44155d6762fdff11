// A stage scene with shipped content places its ranged quest targets through their quest group
// and its boss at the far end of the field.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_ai_boss.h"
#include "combat/enemies/enemy_ai_long.h"
#include "combat/health/enemy_die_result.h"
#include "engine/core/log.h"
#include "scenes/game_scenes.h"
#include "stages/quests/quest_check_process.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// Loads stage 6 with a bandit archer quest selected and inspects the enemies it has placed after
// three seconds. The constructor registers the scenes that the load needs, and QuestFor supplies
// the row index stored in the player record, so the test doesn't rely on the order of the quest
// table.
struct StageFoesTest : testing::GameFixture {
    StageFoesTest() { RegisterGameScenes(engine.scenes()); }
    int QuestFor(int stage, const std::string& target) const {
        const auto& quests = DataManager::Tables().questData;
        for (int i = 0; i < quests.RowCount(); ++i)
            if (quests.Row(i).StageNumber == stage && quests.Row(i).TargetID == target) return i;
        return -1;
    }
};

TEST_F(StageFoesTest, ARangedHuntPlacesArchersAndTheStagesBossWaitsAtTheFarEnd) {
    player().quest_SelectNumber = QuestFor(6, "BanditArcher");
    // QuestFor gives -1 when no row matches both stage and target, and that must stop the test
    // before Row() is called with it below.
    ASSERT_GE(player().quest_SelectNumber, 0);
    LogCapture log;
    engine.LoadSceneNow(6);
    engine.RunSeconds(3);
    int archers = 0;
    // The true argument takes in inactive objects as well, so foes still asleep are counted.
    for (EnemyAI_Long* ai : engine.FindObjectsOfType<EnemyAI_Long>(true)) {
        ++archers;
        EXPECT_EQ(ai->GetComponent<QuestCheckProcess>()->questId, "BanditArcher");
    }
    // The group is two larger than the quest asks for: a target of 5 would mean 7 archers.
    EXPECT_EQ(archers, DataManager::Tables().questData.Row(player().quest_SelectNumber).TargetAmount + 2);
    std::vector<EnemyAI_Boss*> bosses = engine.FindObjectsOfType<EnemyAI_Boss>(true);
    ASSERT_EQ(bosses.size(), 1u);
    EnemyAI_Boss& boss = *bosses[0];
    EXPECT_EQ(boss.GetComponent<QuestCheckProcess>()->questId, "BanditBoss");
    EXPECT_FALSE(boss.gameObject().activeInHierarchy()) << "asleep until the hero comes near";
    EXPECT_FLOAT_EQ(boss.GetComponent<EnemyDieResult>()->hpValue, 10);
    EXPECT_NEAR(boss.transform().position().z, 70, 0.01f);
    // The capture began before the load, so a warning or error from building the stage fails the
    // test too, each with its own text.
    for (const std::string& line : log.Texts(LogLevel::Warning)) ADD_FAILURE() << line;
    for (const std::string& line : log.Texts(LogLevel::Error)) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace vrpg
