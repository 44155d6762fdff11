/*
 * Hands weight and gold to the armour bonus rules, which take the outfit first.
 */
#include "stages/carry_limit.h"

#include "combat/health/armor_bonus.h"

namespace vrpg {

int CarryLimit(int maxWeight, int armour) { return armor_bonus::PickUpCarryLimit(armour, maxWeight); }

int GoldWithOutfit(int gold, int armour) { return armor_bonus::GoldPickUp(armour, gold); }

}  // namespace vrpg
