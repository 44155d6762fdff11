/*
 * Draws the part common to the venture screens and records a start in the player's state. The
 * fields and description numbers come from kind(), so the same code serves each screen. The gauge
 * divides by `maxprogressCount`, which the derived screen has to set before it calls
 * DrawProgressAndTexts.
 */
#include "facilities/venture_screen.h"

#include <string>

#include "core/state/player_base_data.h"
#include "engine/ui/image.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/screen_text.h"
#include "facilities/venture_tier.h"

namespace vrpg {

namespace {
constexpr int kTopLevel = 10;
constexpr int kStartsPerLevel = 3;
constexpr const char* kReached = "<color=#332FE5>";
}  // namespace

// Without player data the level counts as 1, the lowest tier.
int VentureScreen::level() const { return pdata ? pdata.get()->*kind().level : 1; }

bool VentureScreen::running() const { return pdata && pdata.get()->*kind().check == 1; }

void VentureScreen::DrawProgressAndTexts() {
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    const Kind& k = kind();
    const int lv = p->*k.level;
    if (running()) {
        SetShown(gaugeBar, true);
        SetShown(progressButton, false);
        // The casts keep the fraction: 2 steps of 5 fill 0.4, where integer division would give 0.
        // A step count not yet set draws an empty gauge.
        FillGauge(progressGauge, maxprogressCount > 0
                                     ? static_cast<float>(p->*k.count) / static_cast<float>(maxprogressCount)
                                     : 0);
    } else {
        SetShown(gaugeBar, false);
        SetShown(progressButton, true);
    }
    auto d = [&](int i) { return p->GetDescription(k.explan[static_cast<size_t>(i)]); };
    auto tierLine = [&](int from, int i) {
        const std::string plain = "Lv " + std::to_string(from) + "\r\n" + d(i);
        return lv >= from ? kReached + plain + "</color>" : plain;
    };
    WriteText(explanText[0], d(0));
    WriteText(explanText[1], d(1) + " " + std::to_string(lv));
    WriteText(explanText[2], d(2));
    WriteText(explanText[3], "Lv 1\r\n" + d(3));
    WriteText(explanText[4], tierLine(5, 4));
    WriteText(explanText[5], tierLine(10, 5));
    // The bounds 4 and 9 repeat those of TierForLevel, so a change of tiers has to be made in both
    // places.
    const int tier = lv <= 4 ? 0 : (lv <= 9 ? 1 : 2);
    for (size_t i = 0; i < buttonText.size(); ++i) {
        const int index = k.buttons[i] >= 0 ? k.buttons[i] : k.tierLines[static_cast<size_t>(tier)];
        WriteText(buttonText[i], p->GetDescription(index));
    }
}

void VentureScreen::BeginVenture() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    const Kind& k = kind();
    p->*k.check = 1;
    int& lv = p->*k.level;
    int& starts = p->*k.levelCount;
    // From level 10 on, starts are no longer counted. Below it the third start clears the count
    // and raises the level, so going from 1 to 10 takes 27 starts.
    if (lv <= kTopLevel - 1) {
        if (++starts >= kStartsPerLevel) {
            starts = 0;
            ++lv;
        }
    }
}

}  // namespace vrpg
