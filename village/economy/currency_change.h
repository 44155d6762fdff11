#pragma once
// One change of a currency counter as the village's currency display makes it: add, or
// subtract with an optional floor at 0, and the pop-up that shows the amount asked for.
#include <limits>
#include <string>

namespace vrpg {

struct CurrencyPopup {
    std::string text;  // "+" or "-" and the amount passed in (not what the floor allowed)
    bool adding;       // green when adding, red when subtracting
};

// `check` true adds, false subtracts. With `floorAtZero` a result of 0 or below becomes 0.
// A negative amount counts as 0, and an addition stops at the largest int instead of
// wrapping round, so no change can turn a large purse negative.
CurrencyPopup ApplyCurrencyChange(int& field, int amount, bool check, bool floorAtZero);

class Animation;
class Text;

// Shows a change on a counter: the pop-up text in green or red, the new value, and the
// pop-up clip "Money_Ani" started over. Missing parts are passed over.
void ShowCurrencyChange(const CurrencyPopup& popup, int value, Text* counter, Text* popupText,
                        Animation* ani);

}  // namespace vrpg

namespace vrpg {

// A stock gain (goods, gems, seeds): adds a non-negative amount, stopping at the largest int.
inline void AddToStock(int& field, int amount) {
    if (amount <= 0) return;
    field =
        field > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max() : field + amount;
}

}  // namespace vrpg
