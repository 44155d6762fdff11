/*
 * Specialises the straight shot for the magicmon, with two ways to hit. A normal shot offers a
 * victim through FindVictim and hurts it in HitDamage; a ground shot reports no victim and instead
 * blasts an area once it is low enough. Both use the same radius, and the rival's shots look for
 * the party instead of enemies.
 */
#include "skills/magicmon/magicmon_straight.h"

#include "combat/health/damage_rules.h"
#include "core/scene/camera_shake.h"
#include "engine/audio/audio_source.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/projectiles/ally_hit.h"
#include "skills/projectiles/shot_sound.h"
#include "stages/rival/pvp_player.h"

namespace vrpg {

namespace {
constexpr float kGroundHeight = 0.05f, kCloneShare = 0.5f;
}  // namespace

void Magicmon_Straight::Start() {
    magicmon_skill::Link(pdata);
    aSourece = GetComponent<AudioSource>();
    SFXPlayer(0);
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
    pPlayer = magicmon_skill::LinkRival(isPvp);
    // Comes last, so the state, sound and rival links are already in place when the base class
    // starts.
    StraightShot::Start();
}

void Magicmon_Straight::Update() {
    if (isGround && !isStop && transform().position().y <= kGroundHeight) GroundBlast();
    StraightShot::Update();
}

void Magicmon_Straight::SFXPlayer(int soundIndex) {
    PlayShotSound(aSourece.get(), soundClip, soundIndex, true);
}

GameObject* Magicmon_Straight::FindVictim(Vector3 from) {
    // Null means nobody was hit, so a ground shot passes through fighters on its way down.
    if (isGround) return nullptr;
    return isPvp ? magicmon_skill::FirstPartyWithin(from, attackRadius, distance)
                 : ally_hit::FirstEnemyWithin(from, attackRadius, distance);
}

void Magicmon_Straight::HitDamage(GameObject& victim) {
    if (isPvp) {
        auto* state = victim.GetComponent<BattleAllyState>();
        if (!state) return;
        damage = damageValue * magicmon_skill::Roll(pdata.get(), pPlayer.get());
        // The victim's tag goes along because HitParty uses it to treat ranked own units
        // differently from the hero and golem.
        magicmon_skill::HitParty(*state, victim.tag().c_str(), damage,
                                 magicmon_skill::Attacker(pPlayer.get(), gameObject()), true);
        return;
    }
    auto* foe = victim.GetComponent<EnemyDieResult>();
    if (!foe) return;
    damage = damageValue * magicmon_skill::Roll(pdata.get());
    foe->EnemyDamage(damage);
}

// Adds the impact sound to the base class's handling; GroundBlast calls it too, so both kinds of
// hit sound alike.
void Magicmon_Straight::HitProcess() {
    StraightShot::HitProcess();
    SFXPlayer(1);
}

void Magicmon_Straight::GroundBlast() {
    // Set before anything else so that the height test in Update cannot pass again and repeat the
    // blast while the shot still lies on the ground.
    isStop = true;
    if (cShake) cShake->PlayCameraShake();
    HitProcess();
    if (isPvp) {
        magicmon_skill::StrikePartyWithin(transform().position(), attackRadius, distance, damage,
                                          magicmon_skill::Attacker(pPlayer.get(), gameObject()), true,
                                          [&] { return magicmon_skill::Roll(pdata.get(), pPlayer.get()); });
        return;
    }
    // Each enemy gets its own draw. For a roll of 100 and a damageValue of 3, a clone's blast
    // deals 50, as it takes half the roll and no multiplier, and a normal one deals 300.
    ally_hit::StrikeEnemiesWithin(transform().position(), attackRadius, distance, damage, [&] {
        return isAlter ? magicmon_skill::Share(pdata.get(), kCloneShare)
                       : magicmon_skill::Roll(pdata.get()) * damageValue;
    });
}

}  // namespace vrpg
