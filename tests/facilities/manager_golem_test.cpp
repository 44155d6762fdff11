// The golem workshop: buying a kind, levelling it with its own two gems, the cap at 30, the
// party golem, and what the screen shows for each.
#include "facilities/manager_golem.h"

#include "core/state/data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/golem_workshop_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// The tests put the player's golems, purse and gems into a known state, select a kind on the
// opened workshop screen and press the make button, which buys a kind not yet owned and levels one
// that is. Payment and the new level land at once. The job then runs on its own, covers the screen
// with the block window and ends in a caution, so most tests have to run it out before going on.
// Kinds count from 1, while the player's arrays count from 0.
struct GolemWorkshopTest : testing::FacilityWorld {
    Manager_Golem* golem = nullptr;

    void SetUp() override {
        golem = &BuildScreen<Manager_Golem>(BuildGolemWorkshopScreen);
        Open(*golem);
    }
    // Table rows start at 0 and levels at 1: the step up from level 6 is priced by Row(6), which
    // is table row 5.
    const GolemDataList::Param& Row(int level) { return DataManager::Tables().golemData.Row(level - 1); }
    std::string Line(const Ref<Text>& t) { return t->text; }
    bool MountShown() { return golem->selectButton->activeSelf(); }
    // Writes ownership straight into the player state, with no price, job or change of party
    // golem. The screen does not redraw by itself, so select the kind afterwards.
    void Own(int kind, int level) {
        player().golem_buyCheck[static_cast<size_t>(kind - 1)] = 1;
        player().golem_Level[static_cast<size_t>(kind - 1)] = level;
    }
    // Exactly what the next level of `kind` costs.
    void AffordLevel(int kind) {
        // The row of the current level prices the step to the next one.
        const auto& row = Row(player().golem_Level[static_cast<size_t>(kind - 1)]);
        SetPurse(row.Cost, row.Exp);
        // With all other gems at 0, a make that looked at the wrong kinds would be refused.
        player().gems.fill(0);
        const auto gems = Manager_Golem::MaterialsOf(row, kind);
        player().gems[static_cast<size_t>(gems[0])] = row.StuffAmount01;
        player().gems[static_cast<size_t>(gems[1])] = row.StuffAmount02;
    }
};

TEST_F(GolemWorkshopTest, FirstRunShowsEveryKindForSaleWithoutAPartyGolem) {
    for (int k = 1; k <= 5; ++k) {
        golem->ButtonEvent_SelectGolem(k);
        // Names follow the kind number: kinds 1 to 5 use descriptions 66 to 70.
        EXPECT_EQ(Line(golem->explanText[0]), Description(65 + k));
        EXPECT_EQ(Line(golem->explanText[1]), "Lv 1 / 30");
        EXPECT_EQ(Line(golem->buttonText[1]), Description(107));
        EXPECT_EQ(Line(golem->firstCostText), Description(0) + "   1000");
        for (const Ref<Text>& t : golem->setText) EXPECT_EQ(Line(t), "");
        EXPECT_FALSE(MountShown());
        EXPECT_EQ(golem->baseGolemImage->sprite, "Golem0" + std::to_string(k));
    }
    // 0 means that no golem is in the party; looking through the kinds must not change that.
    EXPECT_EQ(player().golem_SelectNumber, 0);
}

TEST_F(GolemWorkshopTest, BuyingChargesTheOnePriceAndTheNewKindJoinsThePartyAtOnce) {
    // One gold short of the price of 1000.
    SetPurse(999, 0);
    golem->ButtonEvent_MakeGolem();
    EXPECT_EQ(Caution(*golem), Description(16));
    EXPECT_EQ(player().currentGold, 999);
    EXPECT_EQ(GoldPopup(), "");
    CloseCaution(*golem);

    // Kind 1 already stands in the party, so the purchase below has to replace it and not merely
    // fill an empty place.
    Own(1, 4);
    player().golem_SelectNumber = 1;
    SetPurse(1000, 0);
    golem->ButtonEvent_SelectGolem(3);
    TakeSounds();
    golem->ButtonEvent_MakeGolem();
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(GoldPopup(), "-1000");
    EXPECT_EQ(player().golem_buyCheck[2], 1);
    EXPECT_EQ(player().golem_Level[2], 1);
    // The party changes with the payment, before the job has run; the caution is what waits for
    // its end.
    EXPECT_EQ(player().golem_SelectNumber, 3);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect08", "effect10"}));
    EXPECT_TRUE(BlockShown(*golem));
    EXPECT_EQ(Caution(*golem), "(hidden)");

    // 1.9 seconds is just short of the job's 2 and the further 0.2 passes it, which brackets the
    // moment the caution appears.
    engine.RunSeconds(1.9f);
    EXPECT_EQ(Caution(*golem), "(hidden)");
    engine.RunSeconds(0.2f);  // 2 s at 0.5 per second
    EXPECT_EQ(Caution(*golem), Description(110));
    EXPECT_FALSE(BlockShown(*golem));
    EXPECT_TRUE(MountShown());
    EXPECT_EQ(Line(golem->buttonText[0]), Description(106));
    EXPECT_EQ(Line(golem->buttonText[1]), Description(109));
    EXPECT_EQ(Line(golem->firstCostText), "");
}

TEST_F(GolemWorkshopTest, LevellingChecksGoldSpiritExpThenBothGemsInOrder) {
    Own(2, 6);
    golem->ButtonEvent_SelectGolem(2);
    const auto& row = Row(6);
    const auto gems = Manager_Golem::MaterialsOf(row, 2);
    // A 1 takes one unit off the exact price. Going down the cases, one shortfall is removed at a
    // time, so the refusal moves from gold (16) to spirit exp (50) to gems (17), the same text for
    // either gem.
    struct Case {
        int goldShort, expShort, gem1Short, gem2Short;
        int refusal;
    } cases[] = {
        {1, 1, 1, 1, 16},
        {0, 1, 1, 1, 50},
        {0, 0, 1, 1, 17},
        {0, 0, 0, 1, 17},
    };
    for (const Case& c : cases) {
        // Refills purse and gems to the exact price, then the lines below take this case's
        // shortfalls off again.
        AffordLevel(2);
        SetPurse(row.Cost - c.goldShort, row.Exp - c.expShort);
        player().gems[static_cast<size_t>(gems[0])] -= c.gem1Short;
        player().gems[static_cast<size_t>(gems[1])] -= c.gem2Short;
        // A copy of the whole array, so a refusal that took just one of the gems would be noticed.
        const auto gemsBefore = player().gems;
        golem->ButtonEvent_MakeGolem();
        EXPECT_EQ(Caution(*golem), Description(c.refusal));
        EXPECT_EQ(player().golem_Level[1], 6);
        EXPECT_EQ(player().gems, gemsBefore);
        EXPECT_EQ(player().currentGold, row.Cost - c.goldShort);
        EXPECT_EQ(GoldPopup(), "");
        CloseCaution(*golem);
    }
}

TEST_F(GolemWorkshopTest, EachKindTakesOnlyItsOwnTwoGemColumns) {
    for (int k = 1; k <= 5; ++k) {
        Own(k, 3);
        golem->ButtonEvent_SelectGolem(k);
        AffordLevel(k);
        // Every other gem kind is held too and must stay as it is.
        const auto& row = Row(3);
        const auto gems = Manager_Golem::MaterialsOf(row, k);
        // This has to follow AffordLevel, which empties all gems. The two paid kinds hold the
        // exact amount and must drop to 0, while the rest must still be 7.
        for (int g = 0; g < 10; ++g)
            if (g != gems[0] && g != gems[1]) player().gems[static_cast<size_t>(g)] = 7;
        // Clears what the previous kind's payment left in the popups.
        ClearPopups();
        golem->ButtonEvent_MakeGolem();
        EXPECT_EQ(player().golem_Level[static_cast<size_t>(k - 1)], 4) << k;
        EXPECT_EQ(player().currentGold, 0);
        EXPECT_EQ(player().currentSpiritExp, 0);
        EXPECT_EQ(GoldPopup(), "-" + std::to_string(row.Cost));
        EXPECT_EQ(ExpPopup(), "-" + std::to_string(row.Exp));
        for (int g = 0; g < 10; ++g)
            EXPECT_EQ(player().gems[static_cast<size_t>(g)], g == gems[0] || g == gems[1] ? 0 : 7)
                << k << " gem " << g;
        // Selections are ignored while a job runs, so the next kind could not be picked before
        // this one ends.
        RunOutJob();
        EXPECT_EQ(Caution(*golem), Description(111));
        CloseCaution(*golem);
    }
}

TEST_F(GolemWorkshopTest, TheLastLevelUsesRow28AndLevel30IsTheCap) {
    Own(5, 29);
    golem->ButtonEvent_SelectGolem(5);
    // Level 29 is the last that can be raised, and its price sits in table row 28.
    const auto& row = Row(29);
    EXPECT_EQ(Line(golem->setText[4]), std::to_string(row.Cost));
    AffordLevel(5);
    golem->ButtonEvent_MakeGolem();
    EXPECT_EQ(player().golem_Level[4], 30);
    EXPECT_EQ(GoldPopup(), "-" + std::to_string(row.Cost));
    RunOutJob();
    CloseCaution(*golem);
    EXPECT_EQ(Line(golem->explanText[1]), "Lv 30 / 30");
    EXPECT_EQ(Line(golem->buttonText[1]), Description(60));
    for (const Ref<Text>& t : golem->setText) EXPECT_EQ(Line(t), "");
    EXPECT_EQ(Line(golem->firstCostText), "");

    // Gold, spirit exp and gems are all plentiful, so the cap alone can refuse.
    SetPurse(1000000, 1000000);
    player().gems.fill(99);
    golem->ButtonEvent_MakeGolem();
    EXPECT_EQ(Caution(*golem), Description(41));
    EXPECT_EQ(player().currentGold, 1000000);
    EXPECT_EQ(player().golem_Level[4], 30);
}

TEST_F(GolemWorkshopTest, StepsReachedAreColouredButNeverTheFirst) {
    // At level 10 the steps 5 and 10 are coloured and 15 and 20 are not. Step 1 has been reached
    // as well but stays plain.
    Own(1, 10);
    golem->ButtonEvent_SelectGolem(1);
    const std::string lv1 = "Lv 1  " + Description(72) + "\r\n" + Description(89);
    EXPECT_EQ(Line(golem->explanText[2]), lv1);
    EXPECT_EQ(Line(golem->explanText[3]),
              "<color=#332FE5>Lv 5  " + Description(73) + "\r\n" + Description(90) + "</color>");
    EXPECT_EQ(Line(golem->explanText[4]),
              "<color=#332FE5>Lv 10  " + Description(80) + "\r\n" + Description(96) + "</color>");
    EXPECT_EQ(Line(golem->explanText[5]), "Lv 15  " + Description(81) + "\r\n" + Description(97));
    EXPECT_EQ(Line(golem->explanText[6]), "Lv 20  " + Description(82) + "\r\n" + Description(98));
    // The bought view's price lines, row of level 10.
    const auto& row = Row(10);
    const auto gems = Manager_Golem::MaterialsOf(row, 1);
    player().gems[static_cast<size_t>(gems[0])] = 1;
    // The gem count was changed directly; selecting the same kind again redraws the lines.
    golem->ButtonEvent_SelectGolem(1);
    EXPECT_EQ(Line(golem->setText[0]), Description(0));
    EXPECT_EQ(Line(golem->setText[1]), Description(54));
    EXPECT_EQ(Line(golem->setText[2]), player().GetGemName(gems[0]));
    EXPECT_EQ(Line(golem->setText[5]), std::to_string(row.Exp));
    EXPECT_EQ(Line(golem->setText[6]), "1 / " + std::to_string(row.StuffAmount01));
}

TEST_F(GolemWorkshopTest, MountingPicksABoughtKindOnly) {
    Own(2, 1);
    Own(4, 1);
    player().golem_SelectNumber = 2;
    // Pressing mount on an unowned kind leaves kind 2 in the party and makes no sound.
    golem->ButtonEvent_SelectGolem(3);  // not bought
    golem->ButtonEvent_MountingGolem();
    EXPECT_EQ(player().golem_SelectNumber, 2);
    EXPECT_TRUE(TakeSounds().empty());

    golem->ButtonEvent_SelectGolem(4);
    // The button reads 105 for an owned kind outside the party and 106 once that kind is in it.
    EXPECT_EQ(Line(golem->buttonText[0]), Description(105));
    golem->ButtonEvent_MountingGolem();
    EXPECT_EQ(player().golem_SelectNumber, 4);
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect29"}));
    EXPECT_EQ(Line(golem->buttonText[0]), Description(106));
    EXPECT_EQ(GoldPopup(), "");
}

TEST_F(GolemWorkshopTest, TheScreenAlwaysReturnsToKind1AndIgnoresSelectionsDuringAJob) {
    golem->ButtonEvent_SelectGolem(4);
    Close(*golem);
    EXPECT_EQ(golem->selectGolem, 1);
    Open(*golem);
    golem->ButtonEvent_SelectGolem(5);
    SetPurse(1000, 0);
    golem->ButtonEvent_MakeGolem();
    golem->ButtonEvent_SelectGolem(2);
    // The selection of kind 2 was dropped because the job for kind 5 is running.
    EXPECT_EQ(golem->selectGolem, 5);
    Close(*golem);  // the job runs on
    // Closing resets the selection even in the middle of a job, yet the job still ends with its
    // caution on the closed screen.
    EXPECT_EQ(golem->selectGolem, 1);
    RunOutJob();
    EXPECT_EQ(Caution(*golem), Description(110));
    EXPECT_EQ(player().golem_buyCheck[4], 1);
}

TEST_F(GolemWorkshopTest, TheBlockWindowCoversTheScreenButNotItsCloseButton) {
    // Tap presses by button name and tells whether the press got through, which a direct call to
    // the handler could not show.
    EXPECT_TRUE(Tap("GolemKind2Button"));
    EXPECT_EQ(golem->selectGolem, 2);
    SetPurse(1000, 0);
    EXPECT_TRUE(Tap("GolemMakeButton"));
    EXPECT_EQ(player().golem_SelectNumber, 2);
    // The first tap started the job and raised the block window, so the same button can no longer
    // be reached.
    EXPECT_FALSE(Tap("GolemMakeButton"));
    EXPECT_FALSE(Tap("GolemKind3Button"));
    EXPECT_TRUE(Tap("golemCloseButton"));
    EXPECT_FALSE(golem->golemWindow->activeSelf());
    RunOutJob();
    EXPECT_TRUE(Tap("golemCautionCloseButton"));
    EXPECT_FALSE(CautionShown(*golem));
}

}  // namespace
}  // namespace vrpg
