/*
 * Supplies the NPC's reach, sounds and damage to the common straight shot. FindVictim picks the
 * enemy and records its distance, HitProcess adds the hit sound to the base handling, and
 * HitDamage rolls the damage from the player data.
 */
#include "skills/projectiles/bullet_npc_straight.h"

#include "core/state/player_base_data.h"
#include "engine/audio/audio_source.h"
#include "skills/projectiles/ally_hit.h"
#include "skills/projectiles/npc_shot_damage.h"
#include "skills/projectiles/shot_sound.h"

namespace vrpg {

namespace {
constexpr float kReach = 0.3f;
}  // namespace

void Bullet_NPCStraight::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    // Must be looked up before SFXPlayer(0), which plays through it.
    aSource = GetComponent<AudioSource>();
    StraightShot::Start();
    SFXPlayer(0);
}

void Bullet_NPCStraight::SFXPlayer(int soundIndex) {
    PlayShotSound(aSource.get(), soundClip, soundIndex, true);
}

GameObject* Bullet_NPCStraight::FindVictim(Vector3 from) {
    return ally_hit::FirstEnemyWithin(from, kReach, distance);
}

void Bullet_NPCStraight::HitProcess() {
    StraightShot::HitProcess();
    SFXPlayer(1);
}

void Bullet_NPCStraight::HitDamage(GameObject& victim) {
    auto* foe = victim.GetComponent<EnemyDieResult>();
    // Without an enemy record or player data the hit does no damage and the damage field keeps its
    // old value.
    if (!foe || !pdata) return;
    damage = NpcShotRoll(*pdata);
    ally_hit::HitWithReaction(*foe, damage);
}

}  // namespace vrpg
