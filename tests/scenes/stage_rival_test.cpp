// The stages the rival roams: it comes in 2 s after the stage opens at one of its points,
// with the pets of the hero's level, and nowhere else.
#include "engine/core/scene.h"
#include "scenes/game_scenes.h"
#include "scenes/stage_catalogue.h"
#include "stages/rival/pvp_equipment.h"
#include "stages/rival/pvp_player.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

class StageRivalTest : public testing::GameFixture {
  protected:
    StageRivalTest() { RegisterGameScenes(engine.scenes()); }
    // The first quest row of a stage.
    int QuestOf(int stage) {
        for (int q = 0; q < 97; ++q)
            if (player().GetQuestData(q).StageNumber == stage) return q;
        return -1;
    }
};

TEST_F(StageRivalTest, TheRivalComesInOnlyWhereItRoams) {
    int withRival = 0;
    for (const StageInfo& stage : StageCatalogue()) {
        const int quest = QuestOf(stage.number);
        if (quest < 0) continue;
        player().quest_SelectNumber = quest;
        player().currentLevel = 12;
        engine.LoadSceneNow(stage.number);
        engine.RunSeconds(1.9f);
        EXPECT_EQ(FindRival(), nullptr) << "it comes with the stage's set-up, 2 s in";
        engine.RunSeconds(0.3f);
        PVPPlayer* rival = FindRival();
        EXPECT_EQ(rival != nullptr, stage.rival) << stage.name;
        if (!rival) continue;
        ++withRival;
        // The template's top stays where it came in; the rival itself is already on its way.
        const Vector3 at = rival->transform().root().position();
        bool onAPoint = false;
        for (int i = 0; i < 3; ++i)
            if (Vector3::Distance(engine.Find("PVPPoint" + std::to_string(i))->transform().position(), at) <
                1)
                onAPoint = true;
        EXPECT_TRUE(onAPoint) << stage.name;
        EXPECT_NE(engine.Find(kRivalGolemName), nullptr) << "hero level 12 meets both pets";
        EXPECT_NE(engine.Find(kRivalMagicmonName), nullptr);
        EXPECT_NE(engine.Find("PVPDog_Root"), nullptr);
    }
    EXPECT_EQ(withRival, 4);
}

}  // namespace
}  // namespace vrpg
