#pragma once
// Dresses the hero: the body model of the worn outfit under the object tagged "Player",
// then the weapon and shield models on that body's points. Callers mount in the order
// body, weapon, shield, because the points come from the body mounted last.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

inline constexpr const char* kPlayerMeshName = "PlayerMesh";
// The starting weapon and shield have their own models.
inline constexpr int kBaseWeaponIndex = 10;
inline constexpr int kBaseShieldIndex = 13;

class Equipment_Manager : public Component {
    VRPG_COMPONENT(Equipment_Manager)
    Ref<GameObject> playerMeshPosition;
    std::vector<Prefab> players;              // body models by outfit index
    std::vector<Prefab> baseWeapon;           // [0] weapon index 10, [1] shield index 13
    std::vector<Prefab> swords, axes, maces;  // weapon type 0, 1, 2, by weapon index
    std::vector<Prefab> shields;
    Ref<GameObject> weaponPoint;
    Ref<GameObject> shieldPoint;

    void MountingCharacter(int selectIndex);
    void MountingWeapon(int weaponType, int weaponIndex);
    void MountingShield(int shieldIndex);

    // Remove the children of a point (the removal takes effect at the end of the frame).
    static void ChildObjectClear(Transform& pos);
    static void NameChildObjectClear(Transform& pos);

  private:
    // Hangs a copy of `model` on `point`, which gives it its own local pose.
    static void MountOn(GameObject& point, const Prefab& model);
    static const Prefab* Pick(const std::vector<Prefab>& models, int index, std::string_view what);
};

}  // namespace vrpg
