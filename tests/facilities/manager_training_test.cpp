// The training ground: the shared price ladder read at each skill's level, the cap at 5,
// skills unlocked in order, the study count, and the block window as the only stop of a
// second press during a job.
#include "facilities/manager_training.h"

#include <algorithm>

#include "core/state/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/training_ground_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// Presses the training screen's skill and level-up buttons and compares the player's levels and
// purse with what the screen shows. SetUp opens the screen, so each test begins after a first full
// redraw. A level-up charges and raises the skill at the press, while the buttons are redrawn when
// the timed job ends; several tests look at the screen between these two moments. Selecting a
// skill rewrites just part of the texts, so a test that changes levels directly reopens the screen
// when it needs everything redrawn.
struct TrainingGroundTest : testing::FacilityWorld {
    Manager_Training* training = nullptr;

    void SetUp() override {
        training = &BuildScreen<Manager_Training>(BuildTrainingGroundScreen);
        Open(*training);
    }
    const TrainingNameList::Param& Row(int level) { return DataManager::Tables().trainingData.Row(level); }
    std::string Line(int i) { return training->explanText[static_cast<size_t>(i)]->text; }
    bool ButtonShown(int i) { return training->skillButtons[static_cast<size_t>(i)]->activeSelf(); }
    float ImageAlpha(int i) {
        return training->skillButtons[static_cast<size_t>(i)]->GetComponent<Image>()->color.a;
    }
    float TextAlpha(int i) { return training->buttonText[static_cast<size_t>(i)]->color.a; }
    // Gives exactly the gold and spirit exp of one price row. The row is the level before the
    // press: learning a skill costs row 0, and going from level 1 to 2 costs row 1.
    void Afford(int level) { SetPurse(Row(level).Cost, Row(level).Exp); }
};

TEST_F(TrainingGroundTest, FirstRunShowsTheFirstSkillLearntAndTheNextDimmed) {
    EXPECT_TRUE(ButtonShown(0));
    EXPECT_FLOAT_EQ(ImageAlpha(0), 1.0f);
    EXPECT_FLOAT_EQ(TextAlpha(0), 0.8f);
    EXPECT_TRUE(ButtonShown(1));
    EXPECT_FLOAT_EQ(ImageAlpha(1), 0.5f);
    EXPECT_FLOAT_EQ(TextAlpha(1), 0.5f);
    // One skill is learnt, so that one and the next in order are shown, and the remaining five
    // stay hidden.
    for (int i = 2; i < 7; ++i) EXPECT_FALSE(ButtonShown(i)) << i;
    EXPECT_EQ(training->selectSkillNumber, 0);
    EXPECT_EQ(Line(0), "Lv 1 / 5");
    EXPECT_EQ(Line(1), Description(119) + " " + Description(120));
    EXPECT_EQ(Line(2), Description(0) + " " + std::to_string(Row(1).Cost));
    EXPECT_EQ(Line(3), Description(54) + " " + std::to_string(Row(1).Exp));
    EXPECT_EQ(Line(4), player().GetTrainingName(1));
    EXPECT_EQ(training->classButtonText->text, player().GetTrainingName(1));
    EXPECT_EQ(training->buttonLevelUpText->text, Description(51));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(training->buttonText[static_cast<size_t>(i)]->text, Description(112 + i));
    EXPECT_TRUE(training->skillImages[0]->activeSelf());
    EXPECT_FALSE(training->skillImages[1]->activeSelf());
}

TEST_F(TrainingGroundTest, LearningTheNextSkillChargesItsRowAtOnceAndUnlocksTheOneAfterWhenTheJobEnds) {
    training->ButtonEvent_SelectSkill(1);
    Afford(0);
    // Clears the sounds of the selection, so that the list taken after the press holds nothing
    // older.
    TakeSounds();
    training->ButtonEvent_SkillUp();
    EXPECT_EQ(player().skill_class[1], 1);
    EXPECT_EQ(player().skill_studyCount, 2);
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().currentSpiritExp, 0);
    EXPECT_EQ(GoldPopup(), "-" + std::to_string(Row(0).Cost));
    EXPECT_EQ(ExpPopup(), "-" + std::to_string(Row(0).Exp));
    const auto sounds = TakeSounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "effect17"), sounds.end());
    EXPECT_TRUE(BlockShown(*training));
    // The study count is already 2, but the third button appears only with the redraw at the end
    // of the job.
    EXPECT_FALSE(ButtonShown(2));

    // After 2.4 s the job is still running, and 0.2 s later it has ended. The sounds taken in
    // between cover the job's running time alone.
    engine.RunSeconds(2.4f);
    EXPECT_EQ(Caution(*training), "(hidden)");
    EXPECT_TRUE(TakeSounds().empty());  // no working sound
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Caution(*training), Description(123));
    EXPECT_FALSE(BlockShown(*training));
    EXPECT_TRUE(ButtonShown(2));
    EXPECT_FLOAT_EQ(ImageAlpha(2), 0.5f);
    EXPECT_FLOAT_EQ(ImageAlpha(1), 1.0f);
}

TEST_F(TrainingGroundTest, RefusalsComeInTheOrderCapGoldSpiritExp) {
    struct Case {
        int level, gold, exp, refusal;
    } cases[] = {
        {5, 100000, 100000, 41},
        {2, Row(2).Cost - 1, Row(2).Exp - 1, 16},
        {2, Row(2).Cost, Row(2).Exp - 1, 50},
    };
    // Each case fails at a later check. At level 5 there is plenty of money, so 41 can come only
    // from the cap; with both amounts one short the answer is 16, so gold goes before spirit exp;
    // with gold exact it is 50.
    for (const Case& c : cases) {
        player().skill_class[0] = c.level;
        SetPurse(c.gold, c.exp);
        const int gold = player().currentGold;
        training->ButtonEvent_SkillUp();
        EXPECT_EQ(Caution(*training), Description(c.refusal)) << c.level;
        EXPECT_EQ(player().skill_class[0], c.level);
        EXPECT_EQ(player().currentGold, gold);
        EXPECT_FALSE(BlockShown(*training));
        // Closed so that the text read in the next case belongs to that case's own refusal.
        CloseCaution(*training);
    }
}

TEST_F(TrainingGroundTest, AtLevel5ThePriceLinesAreEmptyAndTheClassLineStays) {
    player().skill_class[0] = 4;
    Close(*training);
    Open(*training);  // the full redraw at level 4
    // Row 4 pays for the step from 4 to 5. At 5 there is no further step to price, so both price
    // lines are expected empty.
    Afford(4);
    training->ButtonEvent_SkillUp();
    RunOutJob();
    CloseCaution(*training);
    EXPECT_EQ(Line(0), "Lv 5 / 5");
    EXPECT_EQ(Line(2), "");
    EXPECT_EQ(Line(3), "");
    EXPECT_EQ(Line(4), player().GetTrainingName(4));  // left as the last full redraw wrote it
    EXPECT_EQ(training->classButtonText->text, player().GetTrainingName(5));
}

TEST_F(TrainingGroundTest, SelectingRewritesTheTextsButNotTheButtonsOrTheClassLine) {
    player().skill_class[1] = 3;  // changed behind the screen's back
    training->ButtonEvent_SelectSkill(1);
    EXPECT_EQ(Line(0), "Lv 3 / 5");
    EXPECT_EQ(Line(1), Description(119) + " " + Description(121));
    EXPECT_EQ(Line(2), Description(0) + " " + std::to_string(Row(3).Cost));
    EXPECT_EQ(Line(4), player().GetTrainingName(1));
    // The level is 3 now, but the button keeps the dimmed look from the opening, when the skill
    // was at 0.
    EXPECT_FLOAT_EQ(ImageAlpha(1), 0.5f);
    EXPECT_TRUE(training->skillImages[1]->activeSelf());
    EXPECT_FALSE(training->skillImages[0]->activeSelf());

    // Under the caution window a selection does nothing.
    SetPurse(0, 0);
    // With an empty purse this press is refused, which puts up the caution window that the next
    // selection has to respect.
    training->ButtonEvent_SkillUp();
    training->ButtonEvent_SelectSkill(0);
    EXPECT_EQ(training->selectSkillNumber, 1);
}

TEST_F(TrainingGroundTest, OnlyTheBlockWindowStopsASecondPressDuringTheJob) {
    Afford(1);
    // Tap goes through the screen, so a window lying over the button can stop it; calling the
    // button event directly would pass that by.
    EXPECT_TRUE(Tap("SkillUpButton"));
    EXPECT_EQ(player().skill_class[0], 2);
    // The purse is refilled so that lack of money cannot be what stops the second press.
    SetPurse(100000, 100000);
    EXPECT_FALSE(Tap("SkillUpButton"));  // covered
    EXPECT_EQ(player().skill_class[0], 2);
    EXPECT_EQ(player().currentGold, 100000);
}

TEST_F(TrainingGroundTest, WithAllSevenLearntEveryButtonShowsAtFullColour) {
    // Six skills are learnt and the last is at 0, so its price is row 0 and one press completes
    // the set. The count is written by hand to agree with the levels.
    player().skill_class = {5, 1, 1, 1, 1, 1, 0};
    player().skill_studyCount = 6;
    training->ButtonEvent_SelectSkill(6);
    Afford(0);
    training->ButtonEvent_SkillUp();
    EXPECT_EQ(player().skill_studyCount, 7);
    RunOutJob();
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(ButtonShown(i));
        EXPECT_EQ(training->skillButtons[static_cast<size_t>(i)]->GetComponent<Image>()->color,
                  Color::white());
        EXPECT_EQ(training->buttonText[static_cast<size_t>(i)]->color, Color::black().WithAlpha(0.8f));
    }
    // Skills above level 0 are counted, not their levels: a single skill at level 3 gives 1.
    EXPECT_EQ(Manager_Training::StudyCount({0, 0, 3, 0, 0, 0, 0}), 1);
}

}  // namespace
}  // namespace vrpg
