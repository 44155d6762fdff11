#pragma once
// The ranked battle's hit arithmetic, shared by the soldiers' blows and their shots: the
// roll of one hit and the element rule between two units.

namespace vrpg::soldier_damage {

// A whole number from lo to hi, both included; lo when the range is empty.
int Between(int lo, int hi);

// N + (10..N-1) + (1..int(attackValue x weaponAttack)-1). A range that a small N or a
// weapon attack of 0 would turn round takes its lower end.
int NormalHit(int nomalDamage, float attackValue, int weaponAttack);

// 1 advantage, 0 same element, 2 otherwise.
int CheckPropertyResult(int myProperty, int natchProperty);

// The hit's factor by the element rule: x1.5 with the advantage, x1 for the same element,
// x0.5 otherwise.
float ElementFactor(int attacker, int defender);

// int(factor x damage) for the attacker's and defender's elements.
int Factored(int attacker, int defender, int damage);

}  // namespace vrpg::soldier_damage
