/*
 * Deals area damage from a fixed object, either once after a delay or in pulses. Start picks the
 * mode and books both the strikes and the removal; both modes end in Strike, which chooses the
 * side to hurt.
 */
#include "skills/magicmon/magicmon_nome_move.h"

#include "core/scene/camera_shake.h"
#include "engine/core/engine.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/projectiles/ally_hit.h"
#include "stages/rival/pvp_player.h"

namespace vrpg {

namespace {
constexpr float kStrikeLife = 2, kPulseLife = 4, kPulseEvery = 0.4f;
constexpr int kPulses = 4;
}  // namespace

void Magicmon_NomeMove::Start() {
    magicmon_skill::Link(pdata);
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
    pPlayer = magicmon_skill::LinkRival(isPvp);
    GameObject* root = rootObject ? rootObject.get() : &gameObject();
    if (!isMultiDamage) {
        Invoke(method::kEnemyDamage, damageDelayTime);
        // Counted from the start, not from the strike, so damageDelayTime has to stay under 2 s
        // for the strike to happen.
        Destroy(root, kStrikeLife);
        return;
    }
    if (cShake) cShake->PlayCameraShake();
    Hit_MultiDamage();
    InvokeRepeating(method::kHit_MultiDamage, kPulseEvery, kPulseEvery);
    Destroy(root, kPulseLife);
}

void Magicmon_NomeMove::EnemyDamage() {
    if (!isNoneCameraShake && cShake) cShake->PlayCameraShake();
    Strike();
}

void Magicmon_NomeMove::Hit_MultiDamage() {
    // The repeat goes on until the object is removed at 4 s; the counter is what ends the damage,
    // after the pulses at 0, 0.4, 0.8 and 1.2 s.
    if (++damageCount <= kPulses) Strike();
}

void Magicmon_NomeMove::Strike() {
    // Runs once per target struck, so two enemies in one blast can take different damage.
    const auto draw = [&] { return damageValue * magicmon_skill::Roll(pdata.get(), pPlayer.get()); };
    if (!isPvp) {
        ally_hit::StrikeEnemiesWithin(transform().position(), attackRadius, distance, damage, draw);
        return;
    }
    // The blast neither flags a guard nor knocks back.
    magicmon_skill::StrikePartyWithin(transform().position(), attackRadius, distance, damage, gameObject(),
                                      false, draw);
}

}  // namespace vrpg
