// The story's end: the final stage's dialog and exit (strict 2-unit reaches, one load of the
// ending however long the hero stands at the exit), and the ending's 73-second timeline with
// its credit cards, reset quest fields and both saves.
#include <gtest/gtest.h>

#include "core/state/save_system.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/ending_scene.h"
#include "scenes/game_scenes.h"
#include "stages/story/ending_manager.h"
#include "stages/story/final_stage_dialog.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

namespace fs = std::filesystem;
constexpr int kFinalQuest = 96;

struct FinalStageTest : testing::GameFixture {
    int endingLoads = 0;
    FinalStageTest() {
        RegisterGameScenes(engine.scenes());
        engine.scenes().Register(kEndingSceneIndex, kEndingSceneName, [this] {
            ++endingLoads;
            BuildEndingScene();
        });
        player().playerName = "Hong";
        player().gameInfoCheck = 1;  // names on record: the title keeps the state as it is
    }
    void EnterFinalStage() {
        player().quest_SelectNumber = kFinalQuest;
        player().quest_ProgressCheck = 1;
        engine.LoadSceneNow(player().GetQuestData(kFinalQuest).StageNumber);
        engine.Step();
    }
    FinalStageDialog& Finale() { return *engine.FindObjectOfType<FinalStageDialog>(); }
    // The hero `away` units from the named point, along x.
    void HeroNear(const char* point, float away) {
        Vector3 at = engine.Find(point)->transform().position() + Vector3(away, 0, 0);
        engine.FindWithTag("Player")->GetComponent<NavMeshAgent>()->Warp(at);
        engine.Step();
    }
    bool DialogShown() { return engine.Find("FinalDialogWindow") != nullptr; }
};

TEST_F(FinalStageTest, TheDialogOpensTheExitAndTheExitLoadsTheEndingOnce) {
    EnterFinalStage();
    HeroNear("FinalExitPoint", 0.5f);  // the exit is not open before the dialog
    EXPECT_FALSE(Finale().isExit);
    EXPECT_EQ(engine.activeSceneName(), "DemonLordsHall");
    HeroNear("FinalDialogPoint", 2.0f);  // exactly 2: neither opens nor hides
    EXPECT_FALSE(DialogShown());
    HeroNear("FinalDialogPoint", 1.9f);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(engine.Find("FinalDialogText")->GetComponent<Text>()->text,
              Description(366) + " Hong" + Description(367));
    EXPECT_NE(engine.Find("ExitPointMarker"), nullptr);
    HeroNear("FinalDialogPoint", 2.5f);
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(Finale().isExit);  // walking off keeps the way out open

    const bool saved = fs::exists(folder.path() / "playersave.sav");
    HeroNear("FinalExitPoint", 1.0f);
    EXPECT_EQ(endingLoads, 1);
    engine.RunFrames(5);
    EXPECT_EQ(endingLoads, 1);
    EXPECT_EQ(engine.activeSceneName(), kEndingSceneName);
    EXPECT_EQ(fs::exists(folder.path() / "playersave.sav"), saved);  // the stage saves nothing
}

TEST_F(FinalStageTest, TheEndingShowsSevenCardsThenResetsSavesAndGoesToTheTitle) {
    player().quest_SelectNumber = kFinalQuest;
    player().quest_ProgressCheck = 1;
    player().quest_ProcessCount = 1;
    player().currentGold = 777;
    engine.LoadSceneNow(kEndingSceneName);
    EndingManager* ending = engine.FindObjectOfType<EndingManager>();
    ASSERT_NE(ending, nullptr);
    Image* fade = ending->fadeImage.get();
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fade->color.a, 1);
    engine.RunSeconds(1.6f);
    EXPECT_FALSE(fade->gameObject().activeSelf());  // one second held, one second of fading

    Text* card = ending->criditText.get();
    EXPECT_EQ(card->text, "");
    const char* headings[] = {"DESIGN AND SCENARIO", "ANIMATION AND MAPPING", "GAME PROGRAMMING",
                              "BACKGROUND MUSIC",    "GAME EFFECT",           "SPECIAL THANKS"};
    float at = 2.1f;
    for (int i = 0; i < 7; ++i) {
        const float shows = 5.0f + 9.0f * static_cast<float>(i) + 0.1f;
        engine.RunSeconds(shows - at);
        at = shows;
        if (i < 6) {
            EXPECT_EQ(card->text.rfind(std::string(headings[i]) + "\r\n", 0), 0u) << i;
            EXPECT_EQ(card->text.substr(card->text.size() - 2), "\r\n") << i;
        } else {
            EXPECT_EQ(card->text, "THANK YOU!!!");
        }
    }
    engine.RunSeconds(72.8f - at);
    EXPECT_EQ(engine.activeSceneName(), kEndingSceneName);
    EXPECT_TRUE(fade->gameObject().activeSelf());
    EXPECT_FALSE(fs::exists(folder.path() / "hexagonsave.sav"));
    engine.RunSeconds(0.4f);
    EXPECT_EQ(engine.activeSceneName(), "TitleScene");
    EXPECT_EQ(player().quest_SelectNumber, 0);
    EXPECT_EQ(player().quest_ProgressCheck, 0);
    EXPECT_EQ(player().quest_ProcessCount, 0);
    EXPECT_EQ(player().quest_goVillageCheck, 0);

    std::optional<PlayerData> saved = SaveSystem::LoadData(folder.path());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->quest_SelectNumber, 0);
    EXPECT_EQ(saved->quest_ProgressCheck, 0);
    EXPECT_EQ(saved->quest_ProcessCount, 0);
    EXPECT_EQ(saved->currentGold, 777);
    EXPECT_TRUE(SaveSystem::HexagonLoadData(folder.path()).has_value());
}

}  // namespace
}  // namespace vrpg
