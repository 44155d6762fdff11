/*
 * Works out a counter's new value, stores it and builds the pop-up text, then separately draws
 * both on whichever UI parts are given.
 */
#include "village/economy/currency_change.h"

#include <cstdint>
#include <limits>

#include "engine/animation/animation.h"
#include "engine/ui/text.h"

namespace vrpg {

CurrencyPopup ApplyCurrencyChange(int& field, int amount, bool check, bool floorAtZero) {
    if (amount < 0) amount = 0;
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    // Widened to 64 bits so the sum cannot overflow before the clamps: 2147483000 + 1000 is cut
    // back to 2147483647.
    int64_t next = static_cast<int64_t>(field) + (check ? amount : -static_cast<int64_t>(amount));
    if (next > kMax) next = kMax;
    if (next < kMin) next = kMin;
    // Taking 50 from 30 gives 0 with the floor and -20 without it; the pop-up reads "-50" either
    // way.
    if (!check && floorAtZero && next <= 0) next = 0;
    field = static_cast<int>(next);
    return {(check ? "+" : "-") + std::to_string(amount), check};
}

void ShowCurrencyChange(const CurrencyPopup& popup, int value, Text* counter, Text* popupText,
                        Animation* ani) {
    if (popupText) {
        popupText->color = popup.adding ? Color(0, 1, 0) : Color(1, 0, 0);
        popupText->text = popup.text;
    }
    if (counter) counter->text = std::to_string(value);
    if (ani) {
        // A pop-up that is still running starts over.
        constexpr const char* kPopupClip = "Money_Ani";
        ani->Stop(kPopupClip);
        ani->Play(kPopupClip);
    }
}

}  // namespace vrpg
