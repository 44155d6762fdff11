/*
 * Gives the lobbed shot its NPC behaviour through the base class's hooks. BeforeFlight looks for
 * an enemy and, on the first one found, freezes the arc, shows the hit and applies the damage;
 * OnLanded shows the ground effect instead. Both endings keep the root for 3 s so that the effect
 * can be seen.
 */
#include "skills/projectiles/bullet_npc_parabola.h"

#include "core/state/player_base_data.h"
#include "engine/audio/audio_source.h"
#include "skills/projectiles/ally_hit.h"
#include "skills/projectiles/npc_shot_damage.h"
#include "skills/projectiles/shot_sound.h"

namespace vrpg {

namespace {
constexpr float kReach = 1.0f, kLinger = 3;
}  // namespace

void Bullet_NPCParabola::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    aSource = GetComponent<AudioSource>();
    // Comes after the audio source lookup, which it needs, and before the launch, so the throw
    // sound is requested even if the launch fails.
    SFXPlayer(0);
    if (!LaunchFromFields()) return;
    bulletRotation = 1500;
    if (bulletMesh) bulletMesh->transform().SetLocalPosition({0, 1, 0});
    if (hitFx) hitFx->transform().SetLocalPosition({0, 1.5f, 0});
}

void Bullet_NPCParabola::SFXPlayer(int soundIndex) {
    PlayShotSound(aSource.get(), soundClip, soundIndex, true);
}

void Bullet_NPCParabola::BeforeFlight() {
    if (isCheck) return;
    // The reach is measured from the shot's own position, not from the mesh, which Start places 1
    // unit up in local space.
    GameObject* victim = ally_hit::FirstEnemyWithin(transform().position(), kReach, distance);
    if (!victim) return;
    arc.speed = 0;
    isCheck = true;
    HitProcess();
    // The effects have already run here, so a victim without an EnemyDieResult still ends the shot
    // but takes no damage.
    if (auto* foe = victim->GetComponent<EnemyDieResult>(); foe && pdata) {
        damage = NpcShotRoll(*pdata);
        ally_hit::HitWithReaction(*foe, damage);
    }
}

void Bullet_NPCParabola::HitProcess() {
    isHit = true;
    arc.speed = 0;
    if (bulletMesh) bulletMesh->SetActive(false);
    if (hitFx) hitFx->SetActive(true);
    SFXPlayer(1);
    Destroy(&Root(), kLinger);
}

void Bullet_NPCParabola::OnLanded() {
    if (bulletMesh) bulletMesh->SetActive(false);
    if (groundFx) groundFx->SetActive(true);
    Destroy(&Root(), kLinger);
}

}  // namespace vrpg
