#include "village/economy/currency_change.h"

#include <cstdint>
#include <limits>

namespace vrpg {

CurrencyPopup ApplyCurrencyChange(int& field, int amount, bool check, bool floorAtZero) {
    if (amount < 0) amount = 0;
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    int64_t next = static_cast<int64_t>(field) + (check ? amount : -static_cast<int64_t>(amount));
    if (next > kMax) next = kMax;
    if (next < kMin) next = kMin;
    if (!check && floorAtZero && next <= 0) next = 0;
    field = static_cast<int>(next);
    return {(check ? "+" : "-") + std::to_string(amount), check};
}

}  // namespace vrpg
