#pragma once
// A village for facility screen tests: the small test village, a screen canvas with the
// currency display where the screens are built (so a block window really covers what lies
// under it), and the few steps every screen test takes: open and close a screen's window,
// read its caution window, let a job run out.
#include <functional>
#include <string>

#include "facilities/facility_screen.h"
#include "tests/village/village_world.h"

namespace vrpg {
class MoneyUIAnimation;
namespace testing {

class FacilityWorld : public VillageWorld {
  protected:
    FacilityWorld();

    // Builds a screen as the village scene does (one build batch), then steps one frame.
    template <class Screen>
    Screen& BuildScreen(const std::function<Screen&(GameObject& hub, MoneyUIAnimation& money)>& build) {
        Screen* s = nullptr;
        Build([&] { s = &build(*canvas, *money); });
        engine.Step();
        TakeSounds();
        return *s;
    }

    void Open(FacilityScreen& s);
    void Close(FacilityScreen& s);
    bool CautionShown(const FacilityScreen& s) const;
    // The caution text when the caution window is up, else "(hidden)".
    std::string Caution(const FacilityScreen& s) const;
    // The caution window's close button.
    void CloseCaution(FacilityScreen& s);
    bool BlockShown(const FacilityScreen& s) const;
    // Steps past the longest job (2.5 s).
    void RunOutJob();
    // The gold and spirit exp pop-ups of the currency display.
    std::string GoldPopup() const;
    std::string ExpPopup() const;
    void ClearPopups();
    void SetPurse(int gold, int spiritExp);

    // Presses a visible button by object name as a tap would; false when it is hidden or covered.
    bool Tap(const std::string& button);

    GameObject* canvas = nullptr;
    MoneyUIAnimation* money = nullptr;
};

}  // namespace testing
}  // namespace vrpg
