#pragma once
// The rival's look and gear numbers: it mounts the body, weapon and shield models its profile
// shows, brings its golem and magicmon in beside it, and keeps the gear numbers its hits, its
// guard and its outfit effects use.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class EnemyDieResult;
class HexagonBaseData;
class NavMeshAgent;
class PlayerBaseData;
struct RivalProfile;

inline constexpr const char* kRivalMeshName = "pvpMesh";
inline constexpr const char* kRivalGolemName = "PVPGolem";
inline constexpr const char* kRivalMagicmonName = "PVPMagicmon";

class PvpEquipment : public Component {
    VRPG_COMPONENT(PvpEquipment)

    bool isHexagon = false;  // the ranked battle's opponent hero
    Ref<GameObject> pvpRoot;
    Ref<GameObject> magicmonPoint, golemPoint;
    Ref<GameObject> pvpMeshPosition;
    Ref<GameObject> weaponPoint, shieldPoint;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    std::vector<Prefab> pvpPlayerMesh;        // bodies by outfit index
    std::vector<Prefab> baseWeapon;           // [0] weapon index 10, [1] shield index 13
    std::vector<Prefab> swords, axes, maces;  // weapon type 0, 1, 2, by weapon index
    std::vector<Prefab> shields;
    std::vector<Prefab> magicmons;  // by kind 1..7 ([0] unused)
    std::vector<Prefab> golems;     // by kind 1..5 ([0] unused)
    std::vector<Ref<NavMeshAgent>> agents;
    // Both pets read the local hero's first golem and magicmon level.
    int pvpMagicmonSelect = 1;
    int pvpGolemSelect = 1;
    int weaponIndex = 0;
    int shieldIndex = 0;
    int armorIndex = 0;
    int weaponType = 0;
    int weaponAttack = 0;
    float shieldDefence = 0;
    Ref<EnemyDieResult> eResult;

    void Awake() override;

    // Mounts the profile's look and takes its gear numbers, then brings its pets.
    void GetWeaponItemProcess(const RivalProfile& profile);
    void MountingCharacter(int selectIndex);
    void MountingWeapon(int weaponType, int weaponIndex);
    void MountingShield(int shieldIndex);
    // Kind 0 (none) or a kind without a template brings nothing.
    void MountingMagicmon(int kind);
    void MountingGolem(int kind);

    // The rival's mounted body, or null.
    GameObject* Mesh() const;

  private:
    GameObject* MountPet(const std::vector<Prefab>& templates, int kind, const Ref<GameObject>& at,
                         const char* name);
};

}  // namespace vrpg
