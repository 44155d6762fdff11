#pragma once
// The lobby's two figure displays: the player's figure, and after matching the opponent's,
// each dressed with a body by armour index, a weapon by kind and index and a shield by
// index, by the same rules as the stage hero.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class HexagonEquipment : public Component {
    VRPG_COMPONENT(HexagonEquipment)
    static constexpr int kPlayerDisplay = 0, kUserDisplay = 1;

    // The displays and the points are objects: a handle follows an object's life.
    Ref<GameObject> playerPosition;
    Ref<GameObject> userPosition;
    std::vector<Prefab> playerEquip;  // bodies by armour index
    std::vector<Prefab> baseWeapon;   // [0] weapon index 10, [1] shield index 13
    std::vector<Prefab> swords, axes, maces;
    std::vector<Prefab> shields;
    Ref<GameObject> playerWeaponPoint, playerShieldPoint;
    Ref<GameObject> UserWeaponPoint, UserShieldPoint;

    void MountingCharacter(int equipIndexNum, Transform* pos, int weaponPosType, int weaponTypeNum,
                           int weaponIndexNum, int shildIndexNum);
    void MountingWeapon(int weaponType, int weaponIndex, Transform* weaponPoint);
    void MountingShield(int shieldIndex, Transform* shieldPoint);
    static void ChildObjectClear(Transform& pos);
    static void NameChildObjectClear(Transform& pos);
};

}  // namespace vrpg
