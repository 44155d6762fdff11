#pragma once
// The rival side's arithmetic and its one way of landing a hit on a party fighter, shared by
// the rival's attack events, its golem and its magicmon's shot.
#include <array>

namespace vrpg {

class BattleAllyState;
class GameObject;
class RandomStream;
struct Vector3;

namespace rival_hits {

// The rival's base damage: w, a random share of the weapon attack by weapon type (sword 0.6 ..
// 0.8, axe 0.5 .. 0.9, mace 0.4 .. 1.0), then int((w + B + int(outfit Attack x B)) x 0.2),
// B the base attack of the rival's level.
int BaseDamage(RandomStream& random, int weaponType, int weaponAttack, int baseAttack, float outfitAttack);

// The seven specials: where each looks for the objects it counts (each found object is one
// hit on the rival's target), and its factor by the roll r that stands in for the element
// advantage (r 1 critical, 0 even, 2 unfavourable).
struct Special {
    enum class Counts {
        HeroNearSkillPoint,
        HeroInFrontOfSkillPoint,
        Once,
        EnemiesNearTarget,
        EnemiesNearRival
    };
    Counts counts;
    float radius;                 // 0 for the single hits
    std::array<float, 3> factor;  // by r
};
const std::array<Special, 7>& Specials();

struct SpecialHit {
    int damage;
    bool critical;  // r was 1
};
// One special hit: bonus int(random 5 .. B x skill class x 0.05 + 10), then the roll r, then
// int((B + bonus) x factor[r]).
SpecialHit SpecialDamage(RandomStream& random, const Special& special, int baseAttack, int skillClass);

// A hit of the rival's side on `target`: a raised guard (when `guardTest`) takes it as an
// ordinary guarded hit, never critical; the attacker becomes the knock-back source either
// way. True when the guard took it.
bool HitParty(BattleAllyState& target, int damage, bool critical, GameObject& attacker,
              bool guardTest = true);

// The nearest object tagged `tag` (ties keep the one found first), or null.
GameObject* Nearest(const char* tag, const Vector3& from);

}  // namespace rival_hits
}  // namespace vrpg
