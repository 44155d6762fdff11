// The ranking calculation of a lobby visit against the real local service: the claimed row,
// the upload that replaces it on the service, the position and class, and the window.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ranked/hexagon_data_process.h"
#include "ranked/hexagon_rank_user_data.h"
#include "ranked/hexagon_ranking_manager.h"
#include "ranked/ranking_rules.h"
#include "tests/support/web_game_fixture.h"
#include "tests/support/web_pump.h"

namespace vrpg {
namespace {

std::string Row(const std::string& name, int points) {
    return name + "/" + std::to_string(points) + "/10/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2";
}

struct RankingTest : testing::WebGameFixture {
    HexagonDataProcess* list = nullptr;
    HexagonRankingManager* ranking = nullptr;
    HexagonBaseData& hexagon = *DataManager::Instance()->_hexagonData;

    RankingTest() {
        player().playerName = "Hong";
        player().currentLevel = 20;
        hexagon.hexagonClassIndex = 10;
    }
    // Every service row, then the ones a case names.
    void PlantRows(int pointsOfOthers, std::initializer_list<std::pair<int, std::string>> rows = {}) {
        for (int id = 0; id < 70; ++id)
            service.store().SetRankingRow(id, Row("Rival" + std::to_string(id), pointsOfOthers));
        for (auto& [id, text] : rows) service.store().SetRankingRow(id, text);
    }
    // A lobby visit: the list with 70 scene rows and a window row per list row.
    void Visit() {
        GameObject* lobby = engine.NewObject("Lobby");
        list = &lobby->AddComponent<HexagonDataProcess>();
        ranking = &lobby->AddComponent<HexagonRankingManager>();
        list->hManager = ranking;
        ranking->hData = list;
        for (int i = 0; i < 70; ++i) list->userData.push_back(DefaultRankingRow(i));
        GameObject* contents = engine.NewObject("Contents");
        ranking->contents = contents;
        for (int k = 0; k < 70; ++k) {
            GameObject* row = engine.NewObject("Row", &contents->transform());
            row->AddComponent<Image>();
            auto& view = row->AddComponent<HexagonRankUserData>();
            for (auto& t : view.userTexts) t = &MakeText("Cell", row);
        }
        engine.Step();  // the first frame sends the download
        // The upload leaves in the frame the download arrives, so one wait covers both.
        ASSERT_TRUE(testing::StepUntilRepliesDelivered(engine));
    }
    std::string ServiceRow(int id) { return service.store().RankingRows()[static_cast<size_t>(id)]; }
    std::string NameShown(int k) {
        return ranking->contents->transform()
            .GetChild(k)
            ->gameObject()
            .GetComponent<HexagonRankUserData>()
            ->userTexts[1]
            ->text;
    }
    Color Tint(int k) {
        return ranking->contents->transform().GetChild(k)->gameObject().GetComponent<Image>()->color;
    }
};

TEST_F(RankingTest, TheFirstRowWithThePlayersNameIsClaimedAndUploaded) {
    hexagon.hexagonWinPoint = 300;
    PlantRows(100, {{3, Row("Hong", 50)}, {10, Row("Hong", 900)}});
    Visit();
    EXPECT_TRUE(ranking->isRankingNameCheck);
    EXPECT_EQ(ServiceRow(3), ranking->totalUpdateTxt);
    EXPECT_EQ(ranking->totalUpdateTxt.rfind("Hong/300/20/", 0), 0u);
    EXPECT_EQ(ServiceRow(10), Row("Hong", 900));
    // Sorted: the old 900-point row first, and it is the first row with the name.
    EXPECT_EQ(ranking->ranking, 1);
    EXPECT_EQ(hexagon.hexagonClassIndex, 0);
    EXPECT_EQ(Tint(0), Color::white());  // the player's name, but not their points
    EXPECT_EQ(Tint(1), HexagonRankingManager::kOwnRowTint);
    EXPECT_EQ(NameShown(1), "Hong");
}

TEST_F(RankingTest, WithoutTheNameTheFirstRowThePlayerBeatsIsClaimed) {
    hexagon.hexagonWinPoint = 12;
    PlantRows(
        4, {{0, Row("<b>A", 30)}, {1, Row("B", 25)}, {2, Row("C", 12)}, {3, Row("D", 12)}, {4, Row("E", 5)}});
    Visit();
    // Another player's name cannot open a tag in the window.
    EXPECT_EQ(NameShown(0),
              "\xEF\xBC\x9C"
              "b\xEF\xBC\x9E"
              "A");
    EXPECT_FALSE(ranking->isRankingNameCheck);
    EXPECT_EQ(ServiceRow(2).rfind("Hong/12/", 0), 0u);
    EXPECT_EQ(ServiceRow(3), Row("D", 12));
    EXPECT_EQ(ranking->ranking, 3);
    EXPECT_EQ(ranking->rankingIndex, 2);
    EXPECT_EQ(hexagon.hexagonClassIndex, 1);
}

TEST_F(RankingTest, APlayerBelowTheSeventiethRowIsOutsideTheRanking) {
    hexagon.hexagonWinPoint = 39;
    hexagon.hexagonClassIndex = 4;
    PlantRows(40);
    Visit();
    EXPECT_EQ(ranking->ranking, 99);
    EXPECT_EQ(hexagon.hexagonClassIndex, 10);
    EXPECT_TRUE(ranking->totalUpdateTxt.empty());  // nothing claimed, nothing sent
    EXPECT_EQ(ServiceRow(0), Row("Rival0", 40));
}

// Only a row the service sent may be replaced: after a failed download the scene's rows are
// ranked, but their ids name nobody's row on the service.
TEST_F(RankingTest, AFailedDownloadRanksTheSceneRowsAndUploadsNothing) {
    hexagon.hexagonWinPoint = 5;
    SetServiceHost("http://127.0.0.1:" + std::to_string(testing::ClosedLoopbackPort()));
    Visit();
    EXPECT_EQ(list->serverRowCount, 0);
    EXPECT_TRUE(ranking->totalUpdateTxt.empty());
    EXPECT_EQ(list->userData[0].userName, "Hong");  // the scene rows all have 1 point
    EXPECT_EQ(ranking->ranking, 1);
}

TEST_F(RankingTest, AClaimBeyondTheRowsTheServiceSentIsNotUploaded) {
    hexagon.hexagonWinPoint = 5;
    PlantRows(100);
    GameObject* lobby = engine.NewObject("Lobby");
    list = &lobby->AddComponent<HexagonDataProcess>();
    ranking = &lobby->AddComponent<HexagonRankingManager>();
    ranking->hData = list;
    list->userData.assign(70, DefaultRankingRow(0));
    list->webData = {Row("A", 100), Row("B", 100)};
    list->AddUserData();  // a reply of two rows
    engine.Step();
    ranking->RankingCalculation();
    EXPECT_EQ(list->userData[2].userName, "Hong");
    EXPECT_TRUE(ranking->totalUpdateTxt.empty());
}

TEST(RankingClass, PositionsMapToTheirClasses) {
    struct Case {
        int position, expected;
    } cases[] = {{1, 0},  {2, 1},  {3, 1},  {4, 2},   {6, 2},   {7, 3},  {10, 3}, {11, 4},
                 {15, 4}, {16, 5}, {20, 5}, {21, 6},  {26, 6},  {27, 7}, {32, 7}, {33, 8},
                 {40, 8}, {41, 9}, {50, 9}, {51, 10}, {99, 10}, {0, 6},  {-4, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(RankingClassOf(c.position, 6), c.expected) << "position " << c.position;
}

}  // namespace
}  // namespace vrpg
