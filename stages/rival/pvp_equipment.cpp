/*
 * Dresses the rival from its profile and keeps the gear numbers that combat code reads later.
 * GetWeaponItemProcess mounts the body first, since the body supplies the points that hold the
 * weapon and shield, and then copies the numbers. Pets are brought in by their own calls and share
 * MountPet.
 */
#include "stages/rival/pvp_equipment.h"

#include "combat/health/enemy_die_result.h"
#include "core/equipment/equipment_manager.h"
#include "core/equipment/find_weapon_position.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/rival/pvp_frame_event.h"
#include "stages/rival/rival_profile.h"

namespace vrpg {

void PvpEquipment::Awake() {
    // Linked before the rival's set-up reads the level from it.
    eResult = GetComponent<EnemyDieResult>();
}

void PvpEquipment::GetWeaponItemProcess(const RivalProfile& profile) {
    if (GameObject* state = FindWithTag(kDataManagerTag)) {
        pdata = state->GetComponent<PlayerBaseData>();
        hdata = state->GetComponent<HexagonBaseData>();
    }
    // The models come from profile.look and the numbers below from profile.stats, so the gear
    // shown may differ from the gear that counts.
    MountingCharacter(profile.look.armorIndex);
    MountingWeapon(profile.look.weaponType, profile.look.weaponIndex);
    MountingShield(profile.look.shieldIndex);
    weaponType = profile.stats.weaponType;
    weaponIndex = profile.stats.weaponIndex;
    shieldIndex = profile.stats.shieldIndex;
    armorIndex = profile.stats.armorIndex;
    weaponAttack = profile.weaponAttack;
    shieldDefence = profile.shieldDefence;
}

GameObject* PvpEquipment::Mesh() const {
    if (!pvpMeshPosition) return nullptr;
    // A child waiting to be destroyed is passed over, so a body on its way out is not taken for
    // the mounted one.
    for (Transform* child : pvpMeshPosition->transform().children())
        if (child->gameObject().name() == kRivalMeshName && !child->gameObject().destroyPending())
            return &child->gameObject();
    return nullptr;
}

void PvpEquipment::MountingCharacter(int selectIndex) {
    // Dropped first, so that if the new body offers no points, the weapon and shield calls return
    // early instead of using the old body's.
    weaponPoint.reset();
    shieldPoint.reset();
    if (!pvpMeshPosition) {
        Log::Error("PvpEquipment: no place for the rival's body");
        return;
    }
    FindWeaponPosition* points =
        MountBodyUnder(pvpMeshPosition->transform(), pvpPlayerMesh, selectIndex, kRivalMeshName);
    if (points) {
        weaponPoint = points->weaponPosition;
        shieldPoint = points->shieldPosition;
    }
    // Hands the ranked flag to the new body, where it decides the marker and the rewards in
    // PVPFrameEvent.
    if (GameObject* mesh = Mesh())
        if (auto* events = mesh->GetComponent<PVPFrameEvent>()) events->isBattle = isHexagon;
    for (const Ref<NavMeshAgent>& agent : agents)
        if (agent) agent->SetEnabled(true);
}

void PvpEquipment::MountingWeapon(int type, int index) {
    if (!weaponPoint) return;
    Equipment_Manager::ChildObjectClear(weaponPoint->transform());
    if (const Prefab* model = WeaponModelOf(baseWeapon, swords, axes, maces, type, index))
        MountModelOn(*weaponPoint, *model);
}

void PvpEquipment::MountingShield(int index) {
    if (!shieldPoint) return;
    Equipment_Manager::ChildObjectClear(shieldPoint->transform());
    if (const Prefab* model = ShieldModelOf(baseWeapon, shields, index)) MountModelOn(*shieldPoint, *model);
}

GameObject* PvpEquipment::MountPet(const std::vector<Prefab>& templates, int kind, const Ref<GameObject>& at,
                                   const char* name) {
    // Kind 0 or less means no pet and stays silent, while a kind beyond the list or with an empty
    // slot is logged: with six templates, kinds 1 to 5 can be mounted and 6 is an error.
    if (kind <= 0) return nullptr;
    if (kind >= static_cast<int>(templates.size()) || !templates[static_cast<size_t>(kind)]) {
        Log::Error(std::string("PvpEquipment: no template for ") + name + " kind " + std::to_string(kind));
        return nullptr;
    }
    const Transform& point = (at ? at.get() : &gameObject())->transform();
    Transform* parent = pvpRoot ? &pvpRoot->transform() : &transform();
    GameObject* pet =
        Instantiate(templates[static_cast<size_t>(kind)], point.position(), point.rotation(), parent);
    if (!pet) return nullptr;
    // PVPFrameEvent finds the golem and magicmon by these names when the rival falls, so the name
    // must match the constants.
    pet->SetName(name);
    if (auto* agent = pet->GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
    return pet;
}

void PvpEquipment::MountingMagicmon(int kind) {
    MountPet(magicmons, kind, magicmonPoint, kRivalMagicmonName);
}

void PvpEquipment::MountingGolem(int kind) { MountPet(golems, kind, golemPoint, kRivalGolemName); }

}  // namespace vrpg
