#include "core/equipment/equipment_manager.h"

#include <string>

#include "core/equipment/find_weapon_position.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

const Prefab* Equipment_Manager::Pick(const std::vector<Prefab>& models, int index, std::string_view what) {
    if (index >= 0 && index < static_cast<int>(models.size()) && models[static_cast<size_t>(index)])
        return &models[static_cast<size_t>(index)];
    Log::Error("Equipment_Manager: no " + std::string(what) + " model for index " + std::to_string(index));
    return nullptr;
}

void Equipment_Manager::ChildObjectClear(Transform& pos) {
    for (Transform* child : std::vector<Transform*>(pos.children())) Destroy(&child->gameObject());
}

void Equipment_Manager::NameChildObjectClear(Transform& pos) {
    for (Transform* child : std::vector<Transform*>(pos.children()))
        if (child->gameObject().name() == kPlayerMeshName) Destroy(&child->gameObject());
}

void Equipment_Manager::MountingCharacter(int selectIndex) {
    GameObject* player = FindWithTag(kPlayerTag);
    if (!player) {
        Log::Error("Equipment_Manager: no object tagged Player to dress");
        return;
    }
    Transform& p = player->transform();
    playerMeshPosition = player;
    NameChildObjectClear(p);
    // The old points belong to the body that is going.
    weaponPoint.reset();
    shieldPoint.reset();
    const Prefab* model = Pick(players, selectIndex, "body");
    if (!model) return;
    GameObject* body = Instantiate(*model, p.position(), p.rotation(), &p);
    if (!body) return;
    body->SetName(kPlayerMeshName);
    body->transform().localPosition = Vector3::zero();
    body->transform().localRotation = Quaternion::identity();
    body->transform().localScale = p.localScale;
    if (auto* marker = body->GetComponentInChildren<FindWeaponPosition>(true)) {
        weaponPoint = marker->weaponPosition;
        shieldPoint = marker->shieldPosition;
    } else {
        Log::Error("Equipment_Manager: body model " + std::to_string(selectIndex) + " has no weapon points");
    }
}

void Equipment_Manager::MountOn(GameObject& point, const Prefab& model) {
    Transform& at = point.transform();
    GameObject* item = Instantiate(model, at.position(), Quaternion::identity(), &at);
    if (!item) return;
    item->transform().localPosition = at.localPosition;
    item->transform().localRotation = at.localRotation;
    item->transform().localScale = at.localScale;
}

void Equipment_Manager::MountingWeapon(int weaponType, int weaponIndex) {
    GameObject* point = weaponPoint.get();
    if (!point) {
        Log::Error("Equipment_Manager: no weapon point; mount the body first");
        return;
    }
    ChildObjectClear(point->transform());
    const Prefab* model = nullptr;
    if (weaponIndex == kBaseWeaponIndex) {
        model = Pick(baseWeapon, 0, "starting weapon");
    } else if (weaponType == 0) {
        model = Pick(swords, weaponIndex, "sword");
    } else if (weaponType == 1) {
        model = Pick(axes, weaponIndex, "axe");
    } else if (weaponType == 2) {
        model = Pick(maces, weaponIndex, "mace");
    }
    if (model) MountOn(*point, *model);
}

void Equipment_Manager::MountingShield(int shieldIndex) {
    GameObject* point = shieldPoint.get();
    if (!point) {
        Log::Error("Equipment_Manager: no shield point; mount the body first");
        return;
    }
    ChildObjectClear(point->transform());
    const Prefab* model = shieldIndex == kBaseShieldIndex ? Pick(baseWeapon, 1, "starting shield")
                                                          : Pick(shields, shieldIndex, "shield");
    if (model) MountOn(*point, *model);
}

}  // namespace vrpg
