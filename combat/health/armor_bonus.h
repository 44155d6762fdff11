#pragma once
// The armor bonus: the special effects each outfit switches on besides its table row, as one
// table keyed on the outfit index (the party's smithy_SelectArmor, the rival's armorIndex;
// 0 is the outfit without effects). Each fighting step asks here at the moment its effect
// applies. Every "+ 30%" and the like is truncated on its own, as all damage arithmetic is.
namespace vrpg::armor_bonus {

// --- the party's outfit ---

// Outfits 1 and 8 run at 8.5 instead of 7 (8.4 on the hero's first frame).
float RunSpeed(int outfit, bool firstFrame);

// The dog's bite and its hit once it has stolen its fill; r is the dog's random real in
// [3, 0.1 x B] and B the hero level's BaseAttack.
int DogBite(int outfit, int dogLevel, int baseAttack, float r);
int DogHitAfterSteals(int outfit, int dogLevel, int baseAttack, float r);
// The dog steals when Range(0, n) is 1: n 2 in outfit 6, else 3.
int DogStealOdds(int outfit);

// The golem's normal hit, 30% more in outfits 2 and 10 (not in crazy mode, not for the alter
// or jump attacks: the caller decides that), and its maximum HP, 30% more in 5 and 10.
int GolemHit(int outfit, int damage);
int GolemMaxHp(int outfit, int maxHp);

// Winning numbers the critical roll gains: 3 in outfits 6 and 9.
int CriticalBonus(int outfit);

// MP a magicmon skill takes: one less than its cost in outfits 7 and 9.
int MagicmonMpCost(int outfit, int cost);

// The carry limit, 30% more in outfits 3 and 7: the battle HUD keeps it as a real number,
// field and weapon pick-ups as a whole one (25 gives 32.5 and 32).
float HudCarryLimit(int outfit, int maxWeight);
int PickUpCarryLimit(int outfit, int maxWeight);

// The attack potion bottle, 30% more in outfits 3 and 8; the recovery potion's heal, 10% more
// in outfit 4.
int BottleDamage(int outfit, int damage);
int RecoveryHeal(int outfit, int heal);

// The NPC ally's shot: B + int(r) in outfit 4, else int(r) + int(B x 0.5).
int NpcShotDamage(int outfit, int baseAttack, float r);

// The magicmon's normal bullet factor, 0.3 more in outfit 5.
float MagicmonBulletFactor(int outfit, float factor);

// A gold pick-up, half as much again in outfit 2.
int GoldPickUp(int outfit, int gold);

// --- the rival's outfit (its golem, magicmon and bottle use the party rows above) ---

// The rival dog's bite: int(0.6 x B) + int(r) in outfit 1, else int(0.2 x B) + int(r).
int RivalDogBite(int outfit, int baseAttack, float r);
// The rival's own recovery: 25% more in outfit 4.
int RivalRecoveryHeal(int outfit, int heal);

}  // namespace vrpg::armor_bonus
