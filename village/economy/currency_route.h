#pragma once
// The one road for a screen's currency change: through the village's currency display when
// the scene linked one, so the counter and its pop-up follow; without a display the change
// still counts (the player's gain or payment must not be lost), logged once per change.
#include <string_view>

namespace vrpg {

class MoneyUIAnimation;
struct PlayerState;

enum class CurrencySlot { Gold, SpiritExp, Bait };

// `add` true adds, false subtracts (gold and spirit exp stop at 0, bait does not).
void ChangeCurrency(MoneyUIAnimation* display, PlayerState* state, CurrencySlot slot, int amount, bool add,
                    std::string_view who);

}  // namespace vrpg
