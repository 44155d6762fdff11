/*
 * Throws a lobbed shot and carries out its landing effects. Start links the live state, plays the
 * throw sound and launches; OnLanded then swaps the mesh for the ground effect and runs each
 * effect whose flag is set. Single strikes and pulses share Hit_OneDamage.
 */
#include "skills/magicmon/magicmon_parabola.h"

#include "engine/audio/audio_source.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/projectiles/ally_hit.h"
#include "skills/projectiles/shot_sound.h"
#include "stages/rival/pvp_player.h"

namespace vrpg {

namespace {
constexpr float kOwnLife = 5, kBurstLinger = 2, kStrikeLinger = 2, kPulseLinger = 3, kPulseEvery = 0.4f;
constexpr int kPulses = 4, kBurstShots = 5;
}  // namespace

void Magicmon_Parabola::Start() {
    magicmon_skill::Link(pdata);
    aSourece = GetComponent<AudioSource>();
    SFXPlayer(0);
    pPlayer = magicmon_skill::LinkRival(isPvp);
    if (!LaunchFromFields()) return;
    // This runs from the throw, so the flight and the 1.2 s from first to last pulse must fit into
    // 5 s together.
    Destroy(&gameObject(), kOwnLife);
}

void Magicmon_Parabola::SFXPlayer(int soundIndex) {
    PlayShotSound(aSourece.get(), soundClip, soundIndex, true);
}

void Magicmon_Parabola::OnLanded() {
    if (bulletMesh) bulletMesh->SetActive(false);
    if (groundFx) groundFx->SetActive(true);
    if (isDispersion) {
        Hit_Dispersion();
        Destroy(&Root(), kBurstLinger);
    }
    if (isOneDamage) {
        Hit_OneDamage();
        SFXPlayer(1);
        Destroy(&Root(), kStrikeLinger);
    }
    if (isMultiDamage) {
        SFXPlayer(1);
        Hit_MultiDamage();
        InvokeRepeating(method::kHit_MultiDamage, kPulseEvery, kPulseEvery);
        // Each pulse measures its radius from the shot's present position, so the shot is stopped
        // where it landed.
        arc.speed = 0;
        Destroy(&Root(), kPulseLinger);
    }
}

void Magicmon_Parabola::Hit_OneDamage() {
    const auto draw = [&] { return damageValue * magicmon_skill::Roll(pdata.get(), pPlayer.get()); };
    if (!isPvp) {
        ally_hit::StrikeEnemiesWithin(transform().position(), attackRadius, distance, damage, draw);
        return;
    }
    magicmon_skill::StrikePartyWithin(transform().position(), attackRadius, distance, damage,
                                      magicmon_skill::Attacker(pPlayer.get(), gameObject()), true, draw);
}

void Magicmon_Parabola::Hit_MultiDamage() {
    // The first pulse comes from OnLanded and the rest from the repeat; calls after the fourth
    // still arrive but do nothing.
    if (++damageCount <= kPulses) Hit_OneDamage();
}

void Magicmon_Parabola::Hit_Dispersion() {
    if (!dispersionBullet) return;
    // The headings are 0, 72, 144, 216 and 288 degrees, absolute rather than relative to the
    // flight direction.
    for (int k = 0; k < kBurstShots; ++k)
        Instantiate(dispersionBullet, transform().position(),
                    Quaternion::Euler(0, 72.0f * static_cast<float>(k), 0));
}

}  // namespace vrpg
