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

// The model of weapon `weaponIndex` of kind `weaponType` (0 sword, 1 axe, 2 mace): the
// starting weapon for index 10 whatever the kind, none for another kind. Logged when the
// list lacks the model.
const Prefab* WeaponModelOf(const std::vector<Prefab>& baseWeapon, const std::vector<Prefab>& swords,
                            const std::vector<Prefab>& axes, const std::vector<Prefab>& maces, int weaponType,
                            int weaponIndex);
// The model of shield `shieldIndex`: the starting shield for index 13.
const Prefab* ShieldModelOf(const std::vector<Prefab>& baseWeapon, const std::vector<Prefab>& shields,
                            int shieldIndex);
class FindWeaponPosition;
// Replaces the body under `pos` (its children named `meshName`) with body model `index`,
// placed at `pos` with its scale and named `meshName`; the new body's weapon points, or null
// (logged).
FindWeaponPosition* MountBodyUnder(Transform& pos, const std::vector<Prefab>& bodies, int index,
                                   std::string_view meshName = kPlayerMeshName);
// Hangs a copy of `model` on `point`, which gives it its own local pose.
void MountModelOn(GameObject& point, const Prefab& model);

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
    static void NameChildObjectClear(Transform& pos, std::string_view meshName = kPlayerMeshName);
};

}  // namespace vrpg
