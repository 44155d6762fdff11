#pragma once
// The potions' arithmetic as plain functions over the potion table and the live player state:
// which slot level picks the row of each value, the recovery heal, the cure share by stun type
// and the bottle's damage roll.
#include "core/tables/data_tables.h"

namespace vrpg {

struct PlayerState;
class RandomStream;

namespace potion_rules {

// The potion table's row of a 1-based slot level.
const PotionDataList::Param& Row(int slotLevel);

struct StageStock {
    int recovery = 0, healing = 0, attack = 0;                // potions for the stage
    float recoveryRate = 0, healingRate = 0, attackRate = 0;  // gauge refill per second
};
// The counts and refill rates a stage starts with, by the player's slot levels.
StageStock StockFor(const PlayerState& p);

// HP the recovery potion gives: the first recovery slot's share of the maximum, 10% more in
// outfit 4 (each part truncated).
int RecoveryHeal(const PlayerState& p, int maxHp);

// The share of a stun's full time one healing potion takes off, by the effect's stun type
// (each type pair has its own healing slot); 0 for a type no slot names.
float CureShare(const PlayerState& p, int stunType);

// One victim's bottle damage: a roll from the second attack slot's level up to (not
// including) the worn weapon's attack + 10, plus the slot's power share of the hero level's
// base attack; 30% more in outfits 3 and 8.
int BottleDamage(const PlayerState& p, RandomStream& random);
// The same with another thrower's level, weapon attack and outfit (the rival's bottle); the
// player's attack slot still gives the power and the roll's bottom.
struct BottleThrower {
    int level = 1, weaponAttack = 0, armorIndex = 0;
};
int BottleDamage(const PlayerState& p, RandomStream& random, const BottleThrower& by);

}  // namespace potion_rules
}  // namespace vrpg
