#include "stages/carry_limit.h"

#include "engine/math/mathf.h"

namespace vrpg {

int CarryLimit(int maxWeight, int armour) {
    if (armour == 3 || armour == 7) return maxWeight + Mathf::Truncate(static_cast<float>(maxWeight) * 0.3f);
    return maxWeight;
}

int GoldWithOutfit(int gold, int armour) {
    if (armour == 2) return gold + Mathf::Truncate(static_cast<float>(gold) * 0.5f);
    return gold;
}

}  // namespace vrpg
