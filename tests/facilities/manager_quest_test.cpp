// The quest board: its texts, accepting the current quest, the gate clip and the gate's one
// save on the way to the stage.
#include "facilities/manager_quest.h"

#include "core/state/save_system.h"
#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/ui/image.h"
#include "prefabs/quest_board_screen.h"
#include "prefabs/village_gate.h"
#include "tests/village/village_world.h"

namespace vrpg {
namespace {

constexpr Vector3 kGate{0, 0, -20};  // the effect lies 2.5 beyond, at z -22.5

// Puts a board and a gate in one scene and joins them, so a test can follow a quest from the press
// through the clip to the save. Leaving the village is seen in two ways: the load counter and the
// save in the test's own folder.
struct QuestBoardTest : testing::VillageWorld {
    Manager_Quest* board = nullptr;
    VillageGate gate;
    int loads = 0;

    void SetUp() override {
        // Loading the scene only raises a counter here, so a test can tell one departure from two.
        engine.scenes().Register(-1, "LoadScene", [this] { ++loads; });
        Build([&] {
            board = &BuildQuestBoardScreen(*hub);
            gate = BuildVillageGate(kGate);
            // The board reaches the gate through these two references, so they are set before the
            // first step runs.
            board->gateFx = gate.gateFx;
            board->ani = gate.ani;
        });
        engine.Step();
        // Sounds made while the scene starts are dropped, so each test sees only its own.
        TakeSounds();
    }
    // Returns a reference into the table itself, so a test that changes a field changes what the
    // board reads.
    QuestDataList::Param& Quest(int n) {
        return DataManager::Instance()->questData.sheets[0].list[static_cast<size_t>(n)];
    }
    // The type needs its namespace here because this method's own name hides it inside the struct.
    std::string Text(const Ref<vrpg::Text>& t) { return t->text; }
    void Open() {
        board->questWindow->SetActive(true);
        engine.Step();
    }
    void Close() {
        board->questWindow->SetActive(false);
        engine.Step();
    }
    bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }
    void PutHero(Vector3 p) {
        MoveAvatarTo(p);
        engine.Step();
    }
    // Empty when nothing has been saved yet, which is how tests tell that no save was made.
    std::optional<PlayerData> SavedPlayer() { return SaveSystem::LoadData(folder.path()); }
};

TEST_F(QuestBoardTest, TheScreenShowsTheCurrentQuestAndItsRewards) {
    player().quest_SelectNumber = 0;
    const QuestDataList::Param& q = Quest(0);
    Open();
    auto& p = player();
    // Part 3 of the description names the target and appears twice: in the explanation and in
    // front of the progress count.
    const std::string target = p.GetQuestDescription(0, 3);
    EXPECT_EQ(Text(board->explanText[0]), p.GetQuestDescription(0, 0));
    EXPECT_EQ(Text(board->explanText[1]), p.GetQuestDescription(0, 1));
    // The screen order isn't the order of the parts: texts 0 to 3 take parts 0, 1, 4 and 2.
    EXPECT_EQ(Text(board->explanText[2]), p.GetQuestDescription(0, 4));
    EXPECT_EQ(Text(board->explanText[3]), p.GetQuestDescription(0, 2));
    EXPECT_EQ(Text(board->explanText[4]), target + " X " + std::to_string(q.TargetAmount));
    EXPECT_EQ(Text(board->explanText[5]), Description(228));
    EXPECT_EQ(Text(board->rewardText[1]), Description(231) + "  " + std::to_string(q.Cost));
    EXPECT_EQ(Text(board->rewardText[2]), Description(232) + "  " + std::to_string(q.Exp));
    EXPECT_EQ(Text(board->buttonText[0]), Description(227));
    EXPECT_EQ(Text(board->buttonText[3]), target + "  0 / " + std::to_string(q.TargetAmount));
    // Before the accept the board offers the button and hides the bar; accepting swaps the two.
    EXPECT_TRUE(Shown(board->progressButton));
    EXPECT_FALSE(Shown(board->progressBar));
    EXPECT_FALSE(Shown(gate.gateFx));
}

TEST_F(QuestBoardTest, OnlyTheLastGoodsColumnWithAnAmountIsShown) {
    struct Case {
        // The columns stand in the order in which a later one wins over an earlier one. With
        // leather 2 and bait 5 the bait line shows; with one each of the first four, the tool line
        // does.
        int leather, powder, wood, tool, bait, seed;
        std::string line;  // empty: the scene's own text stays
    } cases[] = {
        {0, 0, 0, 0, 0, 0, ""},
        {2, 0, 0, 0, 0, 0, Description(187) + " X 2"},
        {2, 0, 0, 0, 5, 0, Description(226) + " X 5"},
        {1, 1, 1, 1, 0, 0, Description(198) + " X 1"},
        {2, 0, 0, 0, 5, 3, player().GetSeedName(4) + " X 3"},
    };
    player().quest_SelectNumber = 7;
    for (const Case& c : cases) {
        QuestDataList::Param& q = Quest(7);
        q.Leather = c.leather, q.Powder = c.powder, q.Wood = c.wood, q.Tool = c.tool, q.Bait = c.bait,
        q.Seed = c.seed;
        // Seeds are named by their type, not by a fixed text, so type 4 must give the name used in
        // the last case.
        q.SeedType = 4;
        // Set again in each pass, so the row without goods proves that the board left the line
        // alone.
        board->rewardText[3]->text = "as the scene set it";
        Open();
        EXPECT_EQ(Text(board->rewardText[3]), c.line.empty() ? "as the scene set it" : c.line);
        Close();
    }
}

TEST_F(QuestBoardTest, AcceptingOpensTheGateWhichTakesTheHeroOutWithOneSave) {
    Open();
    board->ButtonEvent_ProgressQuest();
    EXPECT_EQ(player().quest_ProgressCheck, 1);
    EXPECT_EQ(player().quest_goVillageCheck, 0);
    EXPECT_TRUE(Shown(board->progressBar));
    EXPECT_FALSE(Shown(board->progressButton));
    EXPECT_TRUE(gate.ani->IsPlaying("Open_Door"));
    {
        // The capture lasts only for this block, around the one load that finds no save.
        LogCapture quiet;
        EXPECT_FALSE(SavedPlayer());  // nothing saved at the accept
    }
    // Standing in the gateway before the clip shows the effect does nothing.
    PutHero(gate.gateFx->transform().position());
    engine.RunSeconds(1.0f);
    EXPECT_FALSE(Shown(gate.gateFx));
    EXPECT_FALSE(gate.gate->GetComponent<NavMeshObstacle>()->enabled());  // the way is clear
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect16"}));
    EXPECT_EQ(loads, 0);
    // A second accept while the quest is under way changes nothing.
    player().quest_goVillageCheck = 1;
    board->ButtonEvent_ProgressQuest();
    EXPECT_EQ(player().quest_goVillageCheck, 1);

    // The effect shows at the clip's event; from then on the hero in range leaves.
    ASSERT_TRUE(RunUntil([&] { return loads > 0; }, 1.0f));
    EXPECT_EQ(engine.activeSceneName(), "LoadScene");
    auto saved = SavedPlayer();
    ASSERT_TRUE(saved);
    // The marker was 1 until the departure, so leaving clears it before the player is written to
    // disk.
    EXPECT_EQ(saved->quest_goVillageCheck, 0);
    EXPECT_EQ(saved->quest_ProgressCheck, 1);
}

TEST_F(QuestBoardTest, TheGateFiresStrictlyInsideTwoAndAHalfUnitsAndOnlyOnce) {
    // Set before Open, so the board finds a quest under way and plays the clip without a press.
    player().quest_ProgressCheck = 1;
    Open();  // a quest under way: the clip plays again
    engine.RunSeconds(1.5f);
    ASSERT_TRUE(Shown(gate.gateFx));
    const Vector3 fx = gate.gateFx->transform().position();
    // Exactly 2.5 from the effect, at z -20: the border itself is still outside.
    PutHero(fx + Vector3(0, 0, 2.5f));
    EXPECT_EQ(loads, 0);
    // A second hero in range in the same frame makes no second save.
    GameObject* other = engine.NewObject("SecondHero");
    other->SetTag("Player");
    // Placed without a step, so this object and the hero both come into range in the single frame
    // that PutHero runs next.
    other->transform().SetPosition(fx);
    PutHero(fx + Vector3(0, 0, 2.49f));
    // Two objects tagged Player are in range, but the gate acts once.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(SavedPlayer());
}

TEST_F(QuestBoardTest, AnInterruptedQuestShowsItsKeptProgressAndReopensTheGate) {
    player().quest_SelectNumber = 1;
    player().quest_ProgressCheck = 1;
    player().quest_ProcessCount = 3;
    // A round target makes the gauge easy to follow: 3 of 10 is 0.3.
    Quest(1).TargetAmount = 10;
    Open();
    EXPECT_FLOAT_EQ(board->progressGauge->fillAmount(), 0.3f);
    EXPECT_EQ(Text(board->buttonText[3]), player().GetQuestDescription(1, 3) + "  3 / 10");
    EXPECT_TRUE(Shown(board->progressBar));
    engine.RunSeconds(1.5f);
    EXPECT_TRUE(Shown(gate.gateFx));
    // The count is shown as it is; the gauge stops at full.
    player().quest_ProcessCount = 12;
    Close();
    EXPECT_EQ(Text(board->buttonText[3]), player().GetQuestDescription(1, 3) + "  12 / 10");
    EXPECT_FLOAT_EQ(board->progressGauge->fillAmount(), 1.0f);
}

TEST_F(QuestBoardTest, PastTheLastQuestTheBoardShowsNothingAndAcceptsNothing) {
    // Rows count from 0, so the row count is the first number past the last quest, whatever the
    // table's length.
    player().quest_SelectNumber = DataManager::Tables().questData.RowCount();
    Open();
    EXPECT_FALSE(Shown(board->progressButton));
    EXPECT_FALSE(Shown(board->progressBar));
    EXPECT_EQ(Text(board->explanText[1]), "");
    // Starts after Open, so the single warning expected below comes from the press.
    LogCapture log;
    board->ButtonEvent_ProgressQuest();
    EXPECT_EQ(player().quest_ProgressCheck, 0);
    // The refused press must not open the gate either.
    EXPECT_FALSE(gate.ani->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace vrpg
