// Gauge fills and scroll positions stay in 0..1 whatever the game writes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"

namespace vrpg {
namespace {

// Writes values inside and outside 0..1 to a gauge image and a scrollbar and reads back what they
// keep, then checks which scrollbar writes reach a listener.
TEST(UiFractions, FillAndScrollValuesAreClampedToTheUnitRange) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in, want;
    };
    // NaN needs its own row because it fails every ordered comparison, so a clamp made of plain
    // comparisons can let it through; here it must become 0.
    const Case cases[] = {{-0.5f, 0}, {0, 0},    {0.25f, 0.25f},    {1, 1}, {1.0001f, 1}, {7, 1},
                          {inf, 1},   {-inf, 0}, {std::nanf(""), 0}};
    Engine engine;
    Image& gauge = engine.NewObject("gauge")->AddComponent<Image>();
    Scrollbar& bar = engine.NewObject("bar")->AddComponent<Scrollbar>();
    for (const Case& c : cases) {
        gauge.SetFillAmount(c.in);
        EXPECT_EQ(gauge.fillAmount(), c.want) << c.in;
        bar.SetValue(c.in);
        EXPECT_EQ(bar.value(), c.want) << c.in;
        bar.SetSize(c.in);
        EXPECT_EQ(bar.size(), c.want) << c.in;
    }
}

TEST(UiFractions, ScrollbarTellsItsHandlersOfRealChangesOnly) {
    Engine engine;
    Scrollbar& bar = engine.NewObject("bar")->AddComponent<Scrollbar>();
    std::vector<float> heard;
    bar.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    bar.SetValue(0.5f);
    bar.SetValue(0.5f);
    bar.SetValue(3);
    bar.SetValue(2);  // still 1 after clamping
    bar.SetValueWithoutNotify(0);
    // Changes are judged after clamping: 3 is heard as 1, the following 2 also clamps to 1 and
    // stays silent, and the final 0 is stored without a call.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
}

}  // namespace
}  // namespace vrpg
