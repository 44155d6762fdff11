// The currency display: floors, pop-ups, sounds and counters.
#include "village/economy/money_ui_animation.h"

#include "core/state/player_base_data.h"
#include "engine/animation/animation.h"
#include "engine/ui/text.h"
#include "prefabs/sound_manager_prefab.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// Builds a bare currency display and checks what its calculation methods do to the player's
// amounts, counters, pop-ups and sounds. One index links a counter, a pop-up and its animation: 0
// is gold, 1 spirit exp, 2 bait. The starting amounts of 300, 40 and 3 are set before the display
// wakes, so that the counters can show them from the start.
struct MoneyDisplayTest : testing::GameFixture {
    MoneyUIAnimation* money = nullptr;
    std::array<Text*, 3> counters{}, popups{};
    std::array<Animation*, 3> anis{};

    void SetUp() override {
        BuildSoundManager();
        player().currentGold = 300;
        player().currentSpiritExp = 40;
        player().fishBait = 3;
        GameObject* hud = engine.NewObject("Image_Gold");
        hud->SetActive(false);  // links first, then wake, as the scene does
        money = &hud->AddComponent<MoneyUIAnimation>();
        for (int i = 0; i < 3; ++i) {
            counters[i] = &MakeText("Counter" + std::to_string(i), hud);
            popups[i] = &MakeText("Popup" + std::to_string(i), hud);
            anis[i] = &popups[i]->gameObject().AddComponent<Animation>();
            // Otherwise the clip could start when the display wakes, and the test that expects no
            // running animation at creation would fail.
            anis[i]->playAutomatically = false;
            anis[i]->AddClip(MakeClip("Money_Ani", 1.0f));
            money->currentText[i] = counters[i];
            money->aniText[i] = popups[i];
            money->moneyAni[i] = anis[i];
        }
        hud->SetActive(true);
        TakeSounds();
    }
};

TEST_F(MoneyDisplayTest, CountersShowTheStateAtCreationWithoutPopups) {
    EXPECT_EQ(counters[0]->text, "300");
    EXPECT_EQ(counters[1]->text, "40");
    EXPECT_EQ(counters[2]->text, "3");
    for (auto* p : popups) EXPECT_EQ(p->text, "");
    for (auto* a : anis) EXPECT_FALSE(a->isPlaying());
}

TEST_F(MoneyDisplayTest, SubtractingPastZeroLeavesZeroForGoldAndExpButNotForBait) {
    // 300 - 500 and 40 - 41 both stop at 0, while bait goes to 3 - 5 = -2 because it has no floor.
    money->MoneyCalculation(500, false);
    EXPECT_EQ(player().currentGold, 0);
    EXPECT_EQ(counters[0]->text, "0");
    EXPECT_EQ(popups[0]->text, "-500");  // the amount asked, not what the floor allowed
    EXPECT_EQ(popups[0]->color, Color(1, 0, 0));
    money->ExpCalculation(41, false);
    EXPECT_EQ(player().currentSpiritExp, 0);
    EXPECT_EQ(popups[1]->text, "-41");
    money->BaitCalculation(5, false);
    EXPECT_EQ(player().fishBait, -2);
    EXPECT_EQ(counters[2]->text, "-2");
    // Only gold makes a sound.
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect10"}));
    for (auto* a : anis) EXPECT_TRUE(a->IsPlaying("Money_Ani"));
}

TEST_F(MoneyDisplayTest, AddingZeroStillPopsUpAndSoundsAndTheLastChangeOfAFrameShows) {
    money->MoneyCalculation(0, true);
    EXPECT_EQ(popups[0]->text, "+0");
    EXPECT_EQ(popups[0]->color, Color(0, 1, 0));
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect09"}));
    // The calls add up even though the pop-up keeps just the last: 300 + 0 + 20 - 5 = 315. Both
    // sounds are still heard, one for each call.
    money->MoneyCalculation(20, true);
    money->MoneyCalculation(5, false);
    EXPECT_EQ(player().currentGold, 315);
    EXPECT_EQ(popups[0]->text, "-5");
    EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"effect09", "effect10"}));
}

TEST_F(MoneyDisplayTest, APopupStillRunningStartsOver) {
    money->ExpCalculation(1, true);
    // The fixture's clip lasts 1 s, so at 0.6 s it is still running; a time under 0.1 s after the
    // second call means it was rewound rather than left to continue.
    engine.RunSeconds(0.6f);
    EXPECT_GT((*anis[1])["Money_Ani"]->time(), 0.5f);
    money->ExpCalculation(1, true);
    EXPECT_LT((*anis[1])["Money_Ani"]->time(), 0.1f);
    EXPECT_TRUE(anis[1]->IsPlaying("Money_Ani"));
}

}  // namespace
}  // namespace vrpg
