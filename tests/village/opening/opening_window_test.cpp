// The opening window of the currency display: up over the full-screen block in the opening
// phase, and its close button hands over to Caley's marker.
#include <gtest/gtest.h>

#include "core/scene/method_names.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"
#include "village/economy/money_ui_animation.h"
#include "village/opening/guidance_process.h"

namespace vrpg {
namespace {

// BuildHud wires the currency display, its opening window and the guidance object, and the tests
// then read which windows are active. No engine step is needed, because the windows are settled as
// soon as the display is activated.
struct OpeningWindowTest : testing::GameFixture {
    MoneyUIAnimation* money = nullptr;
    GuidanceProcess* guidance = nullptr;
    Button* close = nullptr;

    void BuildHud(int openingCheck) {
        // This has to be set before the display is activated, since that is when the phase decides
        // which windows show.
        player().gameOpeningCheck = openingCheck;
        guidance = &engine.NewObject("Guidance")->AddComponent<GuidanceProcess>();
        guidance->guide_Caley = MakeWindow("guide_Caley");
        GameObject* hud = MakeWindow("Image_Gold");
        money = &hud->AddComponent<MoneyUIAnimation>();
        money->guidance = guidance;
        // The block begins shown and the opening window hidden, so each test sees at least one of
        // them change.
        money->allBlockWindow = engine.NewObject("AllBlockWindow");
        money->openingWindow = MakeWindow("OpeningWindow");
        money->openingText = &MakeText("OpeningText", money->openingWindow.get());
        close = &engine.NewObject("Close", &money->openingWindow->transform())->AddComponent<Button>();
        close->onClick.BindMethod(*money, method::kButtonEvent_OpeningWindowClose);
        // Activation comes last so that the component finds all its references in place when it
        // wakes.
        hud->SetActive(true);
    }
};

TEST_F(OpeningWindowTest, TheOpeningPhaseStartsWithTheWindowOverTheBlockAndClosingItShowsCaleysMarker) {
    BuildHud(0);
    EXPECT_TRUE(money->openingWindow->activeSelf());
    EXPECT_TRUE(money->allBlockWindow->activeSelf());
    EXPECT_EQ(money->openingText->text, Description(455));
    EXPECT_FALSE(guidance->guide_Caley->activeSelf());
    // A press that does nothing would make the checks below meaningless, so the test stops here if
    // it fails.
    ASSERT_TRUE(close->Press());
    EXPECT_FALSE(money->openingWindow->activeSelf());
    EXPECT_FALSE(money->allBlockWindow->activeSelf());
    EXPECT_TRUE(guidance->guide_Caley->activeSelf());
}

TEST_F(OpeningWindowTest, AfterTheOpeningPhaseNeitherWindowShows) {
    BuildHud(1);
    EXPECT_FALSE(money->openingWindow->activeSelf());
    EXPECT_FALSE(money->allBlockWindow->activeSelf());
    // The line is written only along with the opening window, so it is still empty here.
    EXPECT_EQ(money->openingText->text, "");
}

}  // namespace
}  // namespace vrpg
