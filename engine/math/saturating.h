#pragma once
// Counter and currency additions that stop at the ends of int instead of wrapping round: a
// purse at the top stays at the top, and nothing a save holds can turn a sum negative.
#include <limits>

namespace vrpg {

[[nodiscard]] inline int AddSaturated(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

inline void AddTo(int& field, int amount) { field = AddSaturated(field, amount); }

}  // namespace vrpg
