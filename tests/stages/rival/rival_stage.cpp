/*
 * Sets up a party stage that can hold a rival. The constructor fills the weapon, shield and potion
 * rows before any rival exists. SpawnRival then builds one from the game's template, runs its
 * first frame and keeps pointers to its parts for the tests.
 */
#include "tests/stages/rival/rival_stage.h"

#include "engine/animation/animation.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/rival.h"

namespace vrpg::testing {

RivalStage::RivalStage(uint64_t seed) : PartyStage(seed) {
    DataTables& t = tables();
    FillRows(t.weaponData, 11, [](auto& r, int i) {
        r.MinAttack = 0.7f + 0.1f * static_cast<float>(i), r.MaxAttack = 1.0f + 0.1f * static_cast<float>(i);
    });
    FillRows(t.shieldData, 14, [](auto& r, int) { r.MinDefence = 0.5f, r.MaxDefence = 0.6f; });
    FillRows(t.potionData, 10, [](auto& r, int) { r.RecoveryPercent = 0.3f; });
    pdata->potion_RecoveryLevel[0] = 1;
}

RivalProfile RivalStage::Plain(int level) {
    RivalProfile p;
    p.level = level;
    p.name = "Rook";
    p.look = p.stats = {0, 1, 1, 0};
    p.weaponAttack = 20;
    p.shieldDefence = 0.5f;
    return p;
}

PVPPlayer& RivalStage::SpawnRival(Vector3 at, std::optional<RivalProfile> profile, bool ranked) {
    // Made once and shared by every stage in the process.
    static const Prefab number = DamageNumberPrefab(false);
    GameObject* top = Instantiate(RivalPrefab(number, ranked), at, Quaternion::identity());
    rival = top->transform().Find(PVPPlayer::kRootName)->gameObject().GetComponent<PVPPlayer>();
    rival->profile = std::move(profile);
    // The profile is handed over before this frame, and the parts are read after it. Without a
    // mounted body, events stays null.
    engine.Step();
    record = rival->eResult.get();
    gear = rival->pEquip.get();
    GameObject* mesh = gear->Mesh();
    events = mesh ? mesh->GetComponent<PVPFrameEvent>() : nullptr;
    rivalAni = rival->ani.get();
    return *rival;
}

}  // namespace vrpg::testing
