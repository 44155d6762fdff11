/*
 * Dresses the lobby's two figures. MountingCharacter puts on the body, takes the hand points from
 * the marker on that body and passes them to the weapon and shield steps. The body must come
 * first, because the points belong to it.
 */
#include "ranked/hexagon_equipment.h"

#include "core/equipment/equipment_manager.h"
#include "core/equipment/find_weapon_position.h"

namespace vrpg {

void HexagonEquipment::ChildObjectClear(Transform& pos) { Equipment_Manager::ChildObjectClear(pos); }

void HexagonEquipment::NameChildObjectClear(Transform& pos) { Equipment_Manager::NameChildObjectClear(pos); }

void HexagonEquipment::MountingCharacter(int equipIndexNum, Transform* pos, int weaponPosType,
                                         int weaponTypeNum, int weaponIndexNum, int shildIndexNum) {
    if (!pos) return;
    FindWeaponPosition* marker = MountBodyUnder(*pos, playerEquip, equipIndexNum);
    // Any other display type gets a body only; no points are stored and no weapon or shield is
    // mounted.
    if (weaponPosType != kPlayerDisplay && weaponPosType != kUserDisplay) return;
    Ref<GameObject>& weaponPoint = weaponPosType == kUserDisplay ? UserWeaponPoint : playerWeaponPoint;
    Ref<GameObject>& shieldPoint = weaponPosType == kUserDisplay ? UserShieldPoint : playerShieldPoint;
    // The old points belonged to the previous body, so they are dropped even if the new one has no
    // marker.
    weaponPoint.reset();
    shieldPoint.reset();
    if (!marker) return;
    weaponPoint = marker->weaponPosition;
    shieldPoint = marker->shieldPosition;
    if (GameObject* w = weaponPoint.get()) MountingWeapon(weaponTypeNum, weaponIndexNum, &w->transform());
    if (GameObject* s = shieldPoint.get()) MountingShield(shildIndexNum, &s->transform());
}

void HexagonEquipment::MountingWeapon(int weaponType, int weaponIndex, Transform* weaponPoint) {
    if (!weaponPoint) return;
    // Clearing comes before the lookup, so it also happens when no model matches the type and
    // index; the shield step does the same.
    ChildObjectClear(*weaponPoint);
    if (const Prefab* model = WeaponModelOf(baseWeapon, swords, axes, maces, weaponType, weaponIndex))
        MountModelOn(weaponPoint->gameObject(), *model);
}

void HexagonEquipment::MountingShield(int shieldIndex, Transform* shieldPoint) {
    if (!shieldPoint) return;
    ChildObjectClear(*shieldPoint);
    if (const Prefab* model = ShieldModelOf(baseWeapon, shields, shieldIndex))
        MountModelOn(shieldPoint->gameObject(), *model);
}

}  // namespace vrpg
