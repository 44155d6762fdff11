/*
 * Swaps the hero's body, weapon and shield models for those that match given indexes. The lookup
 * functions turn an index into a prefab in the caller's lists, and the mounting functions clear
 * the old children and hang the new copy. MountingCharacter must come first: it stores the weapon
 * and shield points of the new body, and the other two mounts read them. While a point is empty,
 * the mount that needs it logs and changes nothing.
 */
#include "core/equipment/equipment_manager.h"

#include <string>

#include "core/equipment/find_weapon_position.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

namespace {
// The result points into the caller's list, so it is valid only while that list stays unchanged.
// An index out of range and an empty prefab slot both end in the log and null.
const Prefab* Pick(const std::vector<Prefab>& models, int index, std::string_view what) {
    if (index >= 0 && index < static_cast<int>(models.size()) && models[static_cast<size_t>(index)])
        return &models[static_cast<size_t>(index)];
    Log::Error("Equipment_Manager: no " + std::string(what) + " model for index " + std::to_string(index));
    return nullptr;
}
}  // namespace

const Prefab* WeaponModelOf(const std::vector<Prefab>& baseWeapon, const std::vector<Prefab>& swords,
                            const std::vector<Prefab>& axes, const std::vector<Prefab>& maces, int weaponType,
                            int weaponIndex) {
    // Tested before the kind, so entry 10 of the sword, axe and mace lists is never reached.
    if (weaponIndex == kBaseWeaponIndex) return Pick(baseWeapon, 0, "starting weapon");
    if (weaponType == 0) return Pick(swords, weaponIndex, "sword");
    if (weaponType == 1) return Pick(axes, weaponIndex, "axe");
    if (weaponType == 2) return Pick(maces, weaponIndex, "mace");
    return nullptr;
}

const Prefab* ShieldModelOf(const std::vector<Prefab>& baseWeapon, const std::vector<Prefab>& shields,
                            int shieldIndex) {
    return shieldIndex == kBaseShieldIndex ? Pick(baseWeapon, 1, "starting shield")
                                           : Pick(shields, shieldIndex, "shield");
}

void MountModelOn(GameObject& point, const Prefab& model) {
    Transform& at = point.transform();
    GameObject* item = Instantiate(model, at.position(), Quaternion::identity(), &at);
    if (!item) return;
    item->transform().SetLocalPosition(at.localPosition());
    item->transform().SetLocalRotation(at.localRotation());
    item->transform().SetLocalScale(at.localScale());
}

FindWeaponPosition* MountBodyUnder(Transform& pos, const std::vector<Prefab>& bodies, int index,
                                   std::string_view meshName) {
    // Must run before the new body gets its name: the clearing goes by name and would destroy the
    // new body too. It also comes before the lookup, so a bad index leaves the hero without a
    // body.
    Equipment_Manager::NameChildObjectClear(pos, meshName);
    const Prefab* model = Pick(bodies, index, "body");
    if (!model) return nullptr;
    GameObject* body = Instantiate(*model, pos.position(), pos.rotation(), &pos);
    if (!body) return nullptr;
    body->SetName(std::string(meshName));
    body->transform().SetLocalPosition(Vector3::zero());
    body->transform().SetLocalRotation(Quaternion::identity());
    body->transform().SetLocalScale(pos.localScale());
    auto* marker = body->GetComponentInChildren<FindWeaponPosition>(true);
    if (!marker)
        Log::Error("Equipment_Manager: body model " + std::to_string(index) + " has no weapon points");
    return marker;
}

void Equipment_Manager::ChildObjectClear(Transform& pos) {
    // Loops over a copy of the child list, so the loop does not depend on what Destroy does to the
    // original.
    for (Transform* child : std::vector<Transform*>(pos.children())) Destroy(&child->gameObject());
}

void Equipment_Manager::NameChildObjectClear(Transform& pos, std::string_view meshName) {
    for (Transform* child : std::vector<Transform*>(pos.children()))
        if (child->gameObject().name() == meshName) Destroy(&child->gameObject());
}

void Equipment_Manager::MountingCharacter(int selectIndex) {
    GameObject* player = FindWithTag(kPlayerTag);
    if (!player) {
        Log::Error("Equipment_Manager: no object tagged Player to dress");
        return;
    }
    Transform& p = player->transform();
    playerMeshPosition = player;
    // The old points belong to the body that is going.
    weaponPoint.reset();
    // Both are cleared before mounting, so if the new body fails or has no marker, later weapon
    // and shield mounts stop at their null check instead of using the old body.
    shieldPoint.reset();
    if (FindWeaponPosition* marker = MountBodyUnder(p, players, selectIndex)) {
        weaponPoint = marker->weaponPosition;
        shieldPoint = marker->shieldPosition;
    }
}

void Equipment_Manager::MountingWeapon(int weaponType, int weaponIndex) {
    GameObject* point = weaponPoint.get();
    if (!point) {
        Log::Error("Equipment_Manager: no weapon point; mount the body first");
        return;
    }
    // The old weapon goes even when no model is found below, which leaves the hand empty.
    ChildObjectClear(point->transform());
    if (const Prefab* model = WeaponModelOf(baseWeapon, swords, axes, maces, weaponType, weaponIndex))
        MountModelOn(*point, *model);
}

void Equipment_Manager::MountingShield(int shieldIndex) {
    GameObject* point = shieldPoint.get();
    if (!point) {
        Log::Error("Equipment_Manager: no shield point; mount the body first");
        return;
    }
    ChildObjectClear(point->transform());
    if (const Prefab* model = ShieldModelOf(baseWeapon, shields, shieldIndex)) MountModelOn(*point, *model);
}

}  // namespace vrpg
