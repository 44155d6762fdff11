#pragma once
// What the two plain enemy shots share: finding their victim among the party fighters and
// the damage of a hit.
#include "engine/math/vector.h"

namespace vrpg {

class BattleAllyState;
class GameObject;
class PlayerBaseData;
class UI_InterFaceManager;

// What the spawner tells a shot about its hit.
struct EnemyShotData {
    int attackKind = 0;  // 0 normal, 1 strong; any other kind does nothing
    int enemyLevel = 1;  // the EnemyDataList level of the damage
    int stunType = 0;
    bool isNoneStun = false;  // the hit never rolls a stun (castle defence)
};

// The first party fighter strictly nearer than `radius`: "Player", then "Golem", then
// "Castle", each searched in creation order.
GameObject* FirstPartyFighterWithin(Vector3 from, float radius);

// The hit of a shot on one party fighter. A guarded hit is cut by the shield here and again
// by the record's own guard defence. Returns the damage passed on (0 for an unknown kind).
int EnemyShotHitDamage(const EnemyShotData& shotData, BattleAllyState& target, const PlayerBaseData& pdata,
                       UI_InterFaceManager* hud, GameObject& shot);

}  // namespace vrpg
