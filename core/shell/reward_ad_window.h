#pragma once
// What the rewarded-ads component and the village avatar need of the village's ad window:
// its watch permission, its ready text, its waiting indicator and blocker, and the window
// itself. The ad window's manager (a facility screen) derives from this, so the shell and
// the avatar need nothing else of it.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace vrpg {

class RewardAdWindow : public Component {
    VRPG_COMPONENT(RewardAdWindow)
    static constexpr float kCoolDown = 900;

    Ref<GameObject> loadingCircle;   // waiting indicator while an ad loads
    Ref<GameObject> allBlockWindow;  // full-screen blocker while an ad loads or a box opens
    Ref<GameObject> adsWindow;
    std::array<Ref<Text>, 3> adsCountText;  // [0] percentage, [1] its copy, [2] ready text
    bool isAdsCheck = false;                // the cool-down is over: an ad may be watched

    // A watched ad closed: the cool-down starts again from 0.
    virtual void AdsInitialization() {}
    // No ad could be loaded: the waiting look goes, the cool-down stays done.
    virtual void AdsLoadFailed() {}
};

}  // namespace vrpg
