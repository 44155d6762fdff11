#pragma once
// The rich text of a floating damage number: the palette (party white, enemy red), a large
// "CRITICAL " for a critical hit, the number and the closing colour tag.
#include <string>

namespace vrpg {

std::string DamageTextMarkup(bool isPlayer, bool isCritical, int damage);

}  // namespace vrpg
