#pragma once
// What the ranked battle's two shots share: the side they belong to decides whom they hurt
// ("Enemy", or "Player", "Golem" and "Friendly"), hits on soldiers carry the element factor,
// hits on the hero and the golem are the stage shots' projectile hit without stun rolls, and
// nothing is hurt once the battle is decided.
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class GameObject;
class HexagonResultManager;
class PlayerBaseData;

struct RankedShot {
    bool isFriendly = false;  // the shot belongs to the player's side
    float attackValue = 1;    // weapon factor
    int enemyLevel = 1;       // the shooter's level
    int property = 5;         // the shooter's element
    Ref<GameObject> shooterPos;
    bool isTargeting = false;  // an opponent unit hit turns on the shooter
    Ref<PlayerBaseData> pdata;
    Ref<HexagonResultManager> rManager;

    // pdata on "DataManager", the result keeper on "SpawnManager".
    void FindPartners();
    bool Decided() const;
    // N + (10..N-1) + (1..int(attackValue x the player's weapon attack)-1) at the shooter's level.
    int CalcuNormalDamageToPlayer() const;
    // The shot's hit on one unit of the other side; `strongOdds` lets a lobbed shot draw a
    // strong hit (1 in 5) on the hero or the golem. Returns the damage dealt.
    int HitUnit(GameObject& victim, GameObject& shot, bool strongOdds) const;
    // The first unit of the other side strictly within `radius` of `from`, in the side's order.
    GameObject* FirstFoeWithin(Vector3 from, float radius) const;
    // Every unit of the other side within `radius`, hit once each.
    void HitEveryFoeWithin(Vector3 from, float radius, GameObject& shot, bool strongOdds) const;
    // Heals every unit of the shot's own side within `radius` by a fifth of its maximum HP.
    void HealEveryAllyWithin(Vector3 from, float radius) const;
};

}  // namespace vrpg
