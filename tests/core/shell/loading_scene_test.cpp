/*
 * Checks the loading screen, from its pure helpers for map marker and gauge up to whole runs that
 * end in the target scene. The player record decides the target: the village flag is looked at
 * before the selected quest, and the quest's row in the table gives the stage. Tests therefore
 * fill in the record before calling Open. Open leaves the loading scene active with its texts and
 * marker set, and further frames carry the load through.
 */
#include "core/shell/loading_scene.h"

#include <gtest/gtest.h>

#include "core/state/data_manager.h"
#include "engine/core/log.h"
#include "scenes/game_scenes.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

TEST(LoadingScene, StageNumbersPickTheirMapMarker) {
    // Most stages listed are edges of a marker's range, such as 5 and 8 for marker 3, so a bound
    // that is off by one fails. The village's scene number, 2, has no stage marker and gives -1.
    const struct {
        int stage, marker;
    } cases[] = {{2, -1}, {3, 1},  {4, 2},  {5, 3},  {8, 3},  {9, 4},  {11, 4}, {12, 5},
                 {14, 5}, {15, 6}, {18, 6}, {19, 7}, {20, 8}, {22, 8}, {23, 9}, {30, 9}};
    for (auto c : cases) EXPECT_EQ(LocationMarkerFor(c.stage), c.marker) << c.stage;
}

TEST(LoadingScene, TheGaugeIsFullOnceProgressReachesNineTenths) {
    EXPECT_FLOAT_EQ(LoadGaugeFill(0), 0);
    // The fill is progress divided by 0.9, so 0.45 gives 0.5. Full progress would give 1.11 and is
    // held at 1.
    EXPECT_FLOAT_EQ(LoadGaugeFill(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(LoadGaugeFill(0.9f), 1);
    EXPECT_FLOAT_EQ(LoadGaugeFill(1), 1);
}

struct LoadingTest : testing::GameFixture {
    LoadingTest() { RegisterGameScenes(engine.scenes()); }
    // Through a frame, as the game loads scenes.
    LoadingScene* Open() {
        engine.LoadScene("LoadScene");
        engine.Step();
        return engine.FindObjectOfType<LoadingScene>();
    }
    std::vector<int> Shown(const LoadingScene& s) const {
        std::vector<int> out;
        for (int i = 0; i < 10; ++i)
            if (s.locationPoints[static_cast<size_t>(i)]->activeSelf()) out.push_back(i);
        return out;
    }
    // The first quest whose stage is `stage`.
    int QuestOfStage(int stage) const {
        const auto& quests = DataManager::Tables().questData;
        for (int i = 0; i < quests.RowCount(); ++i)
            if (quests.Row(i).StageNumber == stage) return i;
        // No quest has this stage; callers check for it before using the result as an index.
        return -1;
    }
};

TEST_F(LoadingTest, BackToTheVillageShowsItsNameAndMarkerWhateverQuestIsSelected) {
    player().villageName = "Oakvale";
    player().quest_goVillageCheck = 1;
    // Stage 19 has marker 7, so seeing marker 0 proves that the village flag wins.
    player().quest_SelectNumber = QuestOfStage(19);
    LoadingScene* s = Open();
    EXPECT_EQ(Shown(*s), (std::vector<int>{0}));
    EXPECT_EQ(s->areaText->text, "Oakvale");
    LogCapture log;  // the village is not registered here
    engine.Step();
    // The load reports 0.3 after this step, which the gauge shows as a third.
    EXPECT_FLOAT_EQ(s->progressGauge->fillAmount(), LoadGaugeFill(0.3f));
    engine.RunFrames(4);
    EXPECT_EQ(engine.activeSceneIndex(), 2);
}

TEST_F(LoadingTest, AStageQuestShowsItsAreaAndLoadsItsStage) {
    for (int stage : {3, 19, 20, 23}) {
        int quest = QuestOfStage(stage);
        // Stops here, since -1 as the selected quest would test the fallback to the village
        // instead.
        ASSERT_GE(quest, 0) << "no quest of stage " << stage;
        player().quest_goVillageCheck = 0;
        player().quest_SelectNumber = quest;
        player().selectLanguage = 2;
        LoadingScene* s = Open();
        EXPECT_EQ(Shown(*s), (std::vector<int>{LocationMarkerFor(stage)}));
        EXPECT_EQ(s->areaText->text, player().GetQuestDescription(quest, 2));
        EXPECT_FALSE(s->areaText->text.empty());
        LogCapture log;
        engine.RunFrames(4);
        EXPECT_EQ(engine.activeSceneIndex(), stage);
    }
}

TEST_F(LoadingTest, AQuestOutsideTheTableGoesToTheVillageWithALogLine) {
    // Just past the last row, below the first, and far off.
    const int rows = DataManager::Tables().questData.RowCount();
    // Rows count from zero, so the row count itself is the first index past the end.
    for (int quest : {rows, -1, 100000}) {
        SCOPED_TRACE(quest);
        player().quest_goVillageCheck = 0;
        player().quest_SelectNumber = quest;
        // Must exist before Open, because the line is logged while the loading scene starts.
        LogCapture log;
        Open();
        EXPECT_TRUE(log.Contains("not in the quest table"));
        engine.RunFrames(4);
        EXPECT_EQ(engine.activeSceneIndex(), 2);
    }
}

}  // namespace
}  // namespace vrpg
