// The dog trainer: prices from the shop keeper's row, the cap at 20 answered first, raises
// at once without a job, and a caution window that outlives the screen.
#include "facilities/manager_dog.h"

#include "core/state/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/dog_trainer_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// Each test here starts from a freshly built and opened screen, sets the player's purse and levels
// by hand, presses ButtonEvent_LevelUp and reads back the lines, the gauge, the popups and the
// caution text. Expected prices come from the table through Row() instead of fixed numbers, so
// they follow the data. An open caution carries over from one press to the next, which makes the
// order of presses and closings matter.
struct DogTrainerTest : testing::FacilityWorld {
    Manager_Dog* dog = nullptr;

    void SetUp() override {
        dog = &BuildScreen<Manager_Dog>(BuildDogTrainerScreen);
        Open(*dog);
    }
    // The row is looked up anew on every call, so it follows laraLevel as it stands at that
    // moment.
    const LaraDataList::Param& Row() { return DataManager::Tables().laraData.Row(player().laraLevel); }
    std::string Line(int i) { return dog->setText[static_cast<size_t>(i)]->text; }
    // Returned by reference so that a test can overwrite the shown text.
    std::string& cautionTextOf(Manager_Dog& d) { return d.cautionText->text; }
};

TEST_F(DogTrainerTest, FirstRunPricesTheShopKeepersRow1) {
    ASSERT_EQ(player().dogLevel, 1);
    ASSERT_EQ(player().laraLevel, 1);
    EXPECT_EQ(Line(0), "Lv 1 / 20");
    // Level 1 of 20 fills 1 / 20 = 0.05 of the gauge.
    EXPECT_FLOAT_EQ(dog->gaugeImage->fillAmount(), 0.05f);
    EXPECT_EQ(Line(1), Description(0) + "  " + std::to_string(Row().Cost));
    EXPECT_EQ(Line(2), Description(54) + "  " + std::to_string(Row().UseExp));
    EXPECT_EQ(Line(3), Description(51));
}

TEST_F(DogTrainerTest, GoldIsCheckedBeforeSpiritExpAndARefusalChangesNothing) {
    const int cost = Row().Cost, exp = Row().UseExp;
    struct Case {
        int gold, exp, refusal;
    } cases[] = {{cost - 1, exp - 1, 16}, {cost, exp - 1, 50}};
    for (const Case& c : cases) {
        SetPurse(c.gold, c.exp);
        dog->ButtonEvent_LevelUp();
        EXPECT_EQ(Caution(*dog), Description(c.refusal));
        EXPECT_EQ(player().dogLevel, 1);
        EXPECT_EQ(player().currentGold, c.gold);
        EXPECT_EQ(player().currentSpiritExp, c.exp);
        EXPECT_EQ(GoldPopup(), "");
        // Left open, this caution would stop the next case's press.
        CloseCaution(*dog);
    }
}

TEST_F(DogTrainerTest, TwoQuickPressesRaiseTwiceAtTheSameRowWithoutACaution) {
    const int cost = Row().Cost, exp = Row().UseExp;
    // Exactly two prices: the dog goes from 1 to 3 while laraLevel stays, so both presses cost the
    // same and the purse ends at 0.
    SetPurse(2 * cost, 2 * exp);
    dog->ButtonEvent_LevelUp();
    dog->ButtonEvent_LevelUp();
    EXPECT_EQ(player().dogLevel, 3);
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(player().currentSpiritExp, 0);
    // The popup holds one price, not the sum of the two presses.
    EXPECT_EQ(GoldPopup(), "-" + std::to_string(cost));
    EXPECT_EQ(ExpPopup(), "-" + std::to_string(exp));
    EXPECT_FALSE(CautionShown(*dog));
    EXPECT_EQ(Line(0), "Lv 3 / 20");
    EXPECT_FLOAT_EQ(dog->gaugeImage->fillAmount(), 0.15f);

    // The shop keeper's level moves the price; the dog's own does not.
    player().laraLevel = 4;
    // laraLevel was changed behind the screen's back; opening it again redraws the price line.
    Close(*dog);
    Open(*dog);
    EXPECT_EQ(Line(1), Description(0) + "  " + std::to_string(DataManager::Tables().laraData.Row(4).Cost));
}

TEST_F(DogTrainerTest, Level20AnswersTheCapEvenOverAnOpenCaution) {
    player().dogLevel = 19;
    SetPurse(Row().Cost, Row().UseExp);
    dog->ButtonEvent_LevelUp();
    EXPECT_EQ(player().dogLevel, 20);
    EXPECT_FLOAT_EQ(dog->gaugeImage->fillAmount(), 1.0f);
    // Far more than any shortfall could explain, so the refusal must come from the cap.
    SetPurse(1000000, 1000000);
    dog->ButtonEvent_LevelUp();
    EXPECT_EQ(Caution(*dog), Description(41));
    EXPECT_EQ(player().currentGold, 1000000);

    // A caution window already up, with another text: the cap still answers over it.
    cautionTextOf(*dog) = "earlier";
    dog->ButtonEvent_LevelUp();
    EXPECT_EQ(Caution(*dog), Description(41));
    EXPECT_EQ(player().dogLevel, 20);
}

TEST_F(DogTrainerTest, ClosingAndReopeningKeepsACautionLeftOpen) {
    SetPurse(0, 0);
    dog->ButtonEvent_LevelUp();
    Close(*dog);
    EXPECT_EQ(Caution(*dog), Description(16));
    Open(*dog);
    EXPECT_EQ(Caution(*dog), Description(16));
    // Below the cap the open caution window still stops a press.
    SetPurse(Row().Cost, Row().UseExp);
    dog->ButtonEvent_LevelUp();
    EXPECT_EQ(player().dogLevel, 1);
}

}  // namespace
}  // namespace vrpg
