#pragma once
// What the three venture screens (port, carriage, mine) share. A screen starts one venture
// of its kind for gold and a stake; the event clock then runs one step per cycle and ends it
// after `maxprogressCount` steps, which every redraw derives again from the venture's level.
// While a venture runs, a progress gauge stands in for the start button.
#include <array>

#include "facilities/facility_screen.h"

namespace vrpg {

class Image;
class Text;
struct PlayerState;

class VentureScreen : public FacilityScreen {
    VRPG_COMPONENT(VentureScreen)
    int maxprogressCount = 0;

    Ref<GameObject> progressButton;  // the start button
    Ref<GameObject> gaugeBar;        // shown instead while a venture runs
    Ref<Image> progressGauge;
    std::array<Ref<Text>, 6> explanText;
    std::array<Ref<Text>, 4> buttonText;

    // The screen's descriptions and state fields.
    struct Kind {
        int PlayerState::*check;  // 1 while a venture runs
        int PlayerState::*count;  // steps done
        int PlayerState::*level;
        int PlayerState::*levelCount;  // starts since the last level-up
        std::array<int, 6> explan;
        std::array<int, 4> buttons;  // -1 where the tier line goes
        std::array<int, 3> tierLines;
    };

  protected:
    virtual const Kind& kind() const = 0;

    int level() const;
    bool running() const;
    // The gauge or the start button, and the texts, for the current tier.
    void DrawProgressAndTexts();
    // A start: the venture runs, and the level counts the start (three starts a level, to 10).
    void BeginVenture();
};

}  // namespace vrpg
