/*
 * Hands a currency change to the display's handler for that slot, or applies it straight to the
 * player state when no display is given.
 */
#include "village/economy/currency_route.h"

#include <string>

#include "core/state/player_state.h"
#include "engine/core/log.h"
#include "village/economy/currency_change.h"
#include "village/economy/money_ui_animation.h"

namespace vrpg {

void ChangeCurrency(MoneyUIAnimation* display, PlayerState* state, CurrencySlot slot, int amount, bool add,
                    std::string_view who) {
    if (display) {
        switch (slot) {
            case CurrencySlot::Gold:
                display->MoneyCalculation(amount, add);
                // Returning here keeps the fallback below from applying the change a second time.
                return;
            case CurrencySlot::SpiritExp:
                display->ExpCalculation(amount, add);
                return;
            case CurrencySlot::Bait:
                display->BaitCalculation(amount, add);
                return;
        }
    }
    // With neither display nor state there is nothing to change, and the call ends without a log
    // line.
    if (!state) return;
    Log::Error(std::string(who) + ": no currency display linked");
    switch (slot) {
        case CurrencySlot::Gold:
            ApplyCurrencyChange(state->currentGold, amount, add, true);
            return;
        case CurrencySlot::SpiritExp:
            ApplyCurrencyChange(state->currentSpiritExp, amount, add, true);
            return;
        case CurrencySlot::Bait:
            // The last argument leaves out the floor: 2 bait minus 5 becomes -3, where gold would
            // stop at 0.
            ApplyCurrencyChange(state->fishBait, amount, add, false);
            return;
    }
}

}  // namespace vrpg
