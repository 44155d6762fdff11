#pragma once
// The weight a hero may carry in a stage: the restaurant level's MaxWeight, 30% more (cut to
// a whole number) in outfits 3 and 7.
namespace vrpg {

int CarryLimit(int maxWeight, int armour);

// Gold as a pick-up pays it: half as much again (cut) in outfit 2.
int GoldWithOutfit(int gold, int armour);

}  // namespace vrpg
