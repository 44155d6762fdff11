// The restaurant: the next row's price and four plants, the level raised only when the
// cooking job ends, the top level at 19, and the working sound of the job.
#include "facilities/manager_restaurant.h"

#include <algorithm>

#include "core/state/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/restaurant_screen.h"
#include "tests/facilities/facility_world.h"

namespace vrpg {
namespace {

// Each test starts with the screen already open for the player's current level. The row numbered
// like the level describes the present state and the row after it is the one being bought, so most
// checks compare row n with row n + 1.
struct RestaurantTest : testing::FacilityWorld {
    Manager_Restaurant* restaurant = nullptr;

    void SetUp() override {
        restaurant = &BuildScreen<Manager_Restaurant>(BuildRestaurantScreen);
        Open(*restaurant);
    }
    const CookingNameList::Param& Row(int n) { return DataManager::Tables().cookingData.Row(n); }
    std::string Set(int i) { return restaurant->setText[static_cast<size_t>(i)]->text; }
    std::string Amount(int i) { return restaurant->amountText[static_cast<size_t>(i)]->text; }
    // Plants and Amounts turn the numbered columns into arrays with matching positions, so entry i
    // of one is the amount for entry i of the other.
    std::array<int, 4> Plants(const CookingNameList::Param& r) {
        return {r.Stuff01, r.Stuff02, r.Stuff03, r.Stuff04};
    }
    std::array<int, 4> Amounts(const CookingNameList::Param& r) {
        return {r.StuffAmount01, r.StuffAmount02, r.StuffAmount03, r.StuffAmount04};
    }
    // Exactly the price of the next level.
    void AffordNext() {
        const auto& next = Row(player().cookingLevel + 1);
        SetPurse(next.Cost, 0);
        // Everything else is cleared, so a paid level leaves the purse and these plants at 0.
        player().plants.fill(0);
        // Amounts are assigned, not added, so this relies on a row naming four different plants.
        for (size_t i = 0; i < 4; ++i)
            player().plants[static_cast<size_t>(Plants(next)[i])] = Amounts(next)[i];
    }
    void CookThrough() {
        AffordNext();
        restaurant->ButtonEvent_CookingFood();
        RunOutJob();
        // The job ends with a caution window, and a press under it does nothing, so it has to be
        // closed before another level can be cooked.
        CloseCaution(*restaurant);
    }
};

TEST_F(RestaurantTest, FirstRunPricesRow1AndShowsTheFoodTimeAndCarryLimitOfRows0And1) {
    const auto& now = Row(0);
    const auto& next = Row(1);
    EXPECT_EQ(Set(0), std::to_string(now.StayTime) + "  >>  <color=#099802>" + std::to_string(next.StayTime) +
                          "</color>");
    EXPECT_EQ(Set(1), std::to_string(now.MaxWeight) + "  >>  <color=#099802>" +
                          std::to_string(next.MaxWeight) + "</color>");
    // Shows the level being bought, counted from 1: level 0 is the first, so the next is 2.
    EXPECT_EQ(Set(2), Description(19) + " 2 / 20");
    EXPECT_EQ(Set(3), player().GetCookingName(1));
    EXPECT_EQ(Set(4), Description(0));
    EXPECT_EQ(Amount(0), std::to_string(next.Cost));
    for (int i = 0; i < 4; ++i) {
        // Names fill texts 5 to 8 while the amounts fill 1 to 4, because amount 0 is the gold
        // price.
        EXPECT_EQ(Set(5 + i), player().GetPlantName(Plants(next)[static_cast<size_t>(i)]));
        EXPECT_EQ(Amount(1 + i), "0 / " + std::to_string(Amounts(next)[static_cast<size_t>(i)]));
    }
    EXPECT_EQ(restaurant->explanText[6]->text, Description(24));
    EXPECT_EQ(restaurant->explanText[0]->text, Description(20));
    EXPECT_EQ(restaurant->explanText[5]->text, Description(23));
    EXPECT_EQ(restaurant->baseFoodImage->sprite, "Food01");
    EXPECT_FALSE(BlockShown(*restaurant));
    EXPECT_EQ(restaurant->jobGauge->fillAmount(), 0);
}

TEST_F(RestaurantTest, GoldThenEachPlantInColumnOrderIsCheckedBeforeAnythingIsCharged) {
    player().cookingLevel = 5;
    const auto& next = Row(6);
    for (int shortOf = -1; shortOf < 4; ++shortOf) {  // -1: gold
        // Restores the exact price in each pass, so only the shortage made below is present.
        AffordNext();
        if (shortOf < 0) {
            player().currentGold -= 1;
        } else {
            player().plants[static_cast<size_t>(Plants(next)[static_cast<size_t>(shortOf)])] -= 1;
            // The plants after it are short too: only the first shortfall shows.
            for (int later = shortOf + 1; later < 4; ++later)
                player().plants[static_cast<size_t>(Plants(next)[static_cast<size_t>(later)])] = 0;
        }
        // Copies taken after the shortage is made, to show that the refusal took nothing.
        const auto plants = player().plants;
        const int gold = player().currentGold;
        restaurant->ButtonEvent_CookingFood();
        // Text 16 stands for missing gold, 17 for a missing plant. In the gold pass all plants are
        // complete, so gold is the only reason.
        EXPECT_EQ(Caution(*restaurant), Description(shortOf < 0 ? 16 : 17)) << shortOf;
        EXPECT_EQ(player().plants, plants);
        EXPECT_EQ(player().currentGold, gold);
        EXPECT_EQ(GoldPopup(), "");
        CloseCaution(*restaurant);
    }
}

TEST_F(RestaurantTest, TheLevelRisesOnlyWhenTheJobEndsThoughThePriceIsPaidAtThePress) {
    AffordNext();
    // The text is compared although its window is hidden, so a success text written too early
    // would be noticed.
    const std::string before = restaurant->cautionText->text;
    TakeSounds();
    restaurant->ButtonEvent_CookingFood();
    EXPECT_EQ(player().currentGold, 0);
    for (int kind : Plants(Row(1))) EXPECT_EQ(player().plants[static_cast<size_t>(kind)], 0);
    EXPECT_EQ(GoldPopup(), "-" + std::to_string(Row(1).Cost));
    EXPECT_EQ(player().cookingLevel, 0);
    EXPECT_EQ(restaurant->cautionText->text, before);                 // no success text yet
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect10"}));  // the gold pop-up's only
    EXPECT_TRUE(BlockShown(*restaurant));

    Close(*restaurant);  // the job goes on
    // The job ends between 2.4 and 2.6 seconds: the level is unchanged after the first run and
    // raised after the second.
    engine.RunSeconds(2.4f);
    EXPECT_EQ(player().cookingLevel, 0);
    EXPECT_EQ(Caution(*restaurant), "(hidden)");
    engine.RunSeconds(0.2f);
    EXPECT_EQ(player().cookingLevel, 1);
    EXPECT_EQ(Caution(*restaurant), Description(25));
    EXPECT_FALSE(BlockShown(*restaurant));
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "effect13"), 1);  // one working loop
    // The screen texts follow the new level even though the window was closed during the job.
    EXPECT_EQ(Set(2), Description(19) + " 3 / 20");
}

TEST_F(RestaurantTest, Level19IsTheTopLevelView) {
    // Starts one below the top and cooks the last level, so the view is the one redrawn at the end
    // of a job.
    player().cookingLevel = 18;
    CookThrough();
    ASSERT_EQ(player().cookingLevel, 19);
    EXPECT_EQ(restaurant->explanText[6]->text, Description(60));
    EXPECT_EQ(Set(2), Description(19) + " 20 / 20");
    EXPECT_EQ(Set(3), Description(26));
    for (int i = 4; i < 9; ++i) EXPECT_EQ(Set(i), "");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Amount(i), "");
    // The time line still compares two rows at the top level, so the table needs a row 20.
    EXPECT_EQ(Set(0), std::to_string(Row(19).StayTime) + "  >>  <color=#099802>" +
                          std::to_string(Row(20).StayTime) + "</color>");
    EXPECT_EQ(restaurant->baseFoodImage->sprite, "Food21");

    // With plenty of gold and plants, the top level is the only reason left to refuse.
    SetPurse(1000000, 0);
    player().plants.fill(99);
    restaurant->ButtonEvent_CookingFood();
    EXPECT_EQ(Caution(*restaurant), Description(62));
    EXPECT_EQ(player().currentGold, 1000000);
    EXPECT_EQ(player().cookingLevel, 19);
}

TEST_F(RestaurantTest, APressDuringTheJobOrUnderTheCautionChangesNothing) {
    AffordNext();
    restaurant->ButtonEvent_CookingFood();
    // The level is still 0 during the job, so this gives the plants of row 1 again; only the
    // running job can stop the press.
    AffordNext();
    SetPurse(100000, 0);
    restaurant->ButtonEvent_CookingFood();
    EXPECT_EQ(player().currentGold, 100000);
    // Ends the job and leaves its caution window up, which is what the next press meets.
    RunOutJob();
    restaurant->ButtonEvent_CookingFood();
    EXPECT_EQ(player().currentGold, 100000);
    // Just the first job counted.
    EXPECT_EQ(player().cookingLevel, 1);
}

}  // namespace
}  // namespace vrpg
