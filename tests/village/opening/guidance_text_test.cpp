// A guide marker's two lines, and new lines given to a marker that has not started yet.
#include "village/opening/guidance_text.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/support/game_fixture.h"

namespace vrpg {
namespace {

// Marker wires a GuidanceText with default line numbers. On a shown object it starts with the next
// step; on a hidden one the start waits until the object is activated.
struct MarkerScene : testing::GameFixture {
    GuidanceText& Marker(bool shown) {
        GameObject* marker = shown ? engine.NewObject("guide") : MakeWindow("guide");
        auto& texts = marker->AddComponent<GuidanceText>();
        texts.titleTextNumber = 455;
        texts.inFoTextNumber = 413;
        for (auto& line : texts.guideText) line = &MakeText("Line", marker);
        return texts;
    }
};

TEST_F(MarkerScene, AMarkerWritesItsLinesWhenItStarts) {
    GuidanceText& marker = Marker(true);
    engine.Step();
    EXPECT_EQ(marker.guideText[0]->text, Description(455));
    EXPECT_EQ(marker.guideText[1]->text, Description(413));
}

TEST_F(MarkerScene, LinesGivenBeforeAHiddenMarkerStartsSurviveItsStart) {
    GuidanceText& marker = Marker(false);
    // The marker is still hidden during this step, so its start has not run when SetTexts is
    // called.
    engine.Step();
    marker.SetTexts(486, 487);
    marker.gameObject().SetActive(true);
    engine.Step();
    // If the start wrote the default numbers over the given ones, descriptions 455 and 413 would
    // appear here.
    EXPECT_EQ(marker.guideText[0]->text, Description(486));
    EXPECT_EQ(marker.guideText[1]->text, Description(487));
}

}  // namespace
}  // namespace vrpg
