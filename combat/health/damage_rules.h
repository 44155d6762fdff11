#pragma once
// The arithmetic both health records share. Factors are single-precision floats and every
// product of an integer and a factor is truncated where it is stored, one step at a time,
// so (10 x 0.01 + 0.7) x 150 gives 119, not 120: keep each step in its own float.
#include "engine/core/random.h"

namespace vrpg::damage {

// int(factor x value), truncated toward zero.
int Scaled(float factor, int value);

// A hit on a fighter with an outfit: d - int(D x d), never below 0.
int ArmourReduced(int damage, float armourDefence);
// A hit on a raised guard: d - int(D x d) - int(S x d), both cuts taken on the incoming hit.
// High table values could make the cuts exceed the hit; the result stops at 0 so that a
// guarded hit never heals.
int GuardReduced(int damage, float armourDefence, float shieldDefence);

// HP after a hit: never below 0.
int AfterHit(int currentHp, int damage);

// The castle-defence scaling of an attacker's HP: (hero level x 0.01 + 0.7), in float steps.
float CastleBattleFactor(int heroLevel);

// An enemy's hit on the party: N plus a random integer in 0..int(N x 0.3) - 1 (0 when that
// bound is 0). The strong hit is three times one such draw.
int NormalHitRoll(RandomStream& random, int nomalDamage);
int StrongHitRoll(RandomStream& random, int nomalDamage);

// The ranked mode's healing shot: int(max x 0.2) more, capped at the maximum.
int Healed(int currentHp, int maxHp);

// Level tables hold rows for levels 1..rows. A level drawn around another one (L - 2 .. L + 2)
// may fall outside; it is kept inside so that a row always exists. With no rows the level is
// returned as it is (the table lookup itself reports the gap).
int ClampLevel(int level, int rows);

}  // namespace vrpg::damage
