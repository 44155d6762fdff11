/*
 * Adds the magicmon's damage, sounds and gauge gain to the common straight shot. Start links the
 * data, audio source and HUD before the base Start and the fire sound. HitDamage works out the
 * damage from the selected magicmon's level, while HitProcess adds the hit sound and the gauge
 * point to the base class's handling.
 */
#include "skills/projectiles/bullet_magicmon.h"

#include "combat/health/armor_bonus.h"
#include "combat/health/damage_rules.h"
#include "combat/health/enemy_die_result.h"
#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "skills/hud/ui_magicmon_attack_manager.h"
#include "skills/projectiles/ally_hit.h"
#include "skills/projectiles/shot_sound.h"

namespace vrpg {

namespace {
constexpr float kReach = 0.6f;
constexpr float kSpinPerSecond = 1100;

// Turns the 1-based selection into a list index, or -1 when nothing valid is selected. With three
// levels stored, selection 3 gives 2, while 0 and 4 give -1.
int SelectedIndex(const PlayerBaseData& p) {
    const int kind = p.magicmon_SelectNumber;
    return kind >= 1 && kind <= static_cast<int>(p.magicmon_Level.size()) ? kind - 1 : -1;
}
}  // namespace

void Bullet_Magicmon::Start() {
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    aSourece = GetComponent<AudioSource>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) magicmon = ui->GetComponent<UI_MagicmonAttackManager>();
    StraightShot::Start();
    SFXPlayer(0);
}

void Bullet_Magicmon::Update() {
    StraightShot::Update();
    // Only the mesh spins: turning the shot's own transform about x would tilt the forward axis it
    // flies along. At 1100 degrees per second a 0.02 s frame turns it 22 degrees.
    if (isRotation && bulletMesh)
        bulletMesh->transform().Rotate(Vector3(kSpinPerSecond * Time::deltaTime(), 0, 0));
}

void Bullet_Magicmon::SFXPlayer(int soundIndex) {
    PlayShotSound(aSourece.get(), soundClip, soundIndex, false);
}

GameObject* Bullet_Magicmon::FindVictim(Vector3 from) {
    return ally_hit::FirstEnemyWithin(from, kReach, distance);
}

int Bullet_Magicmon::Damage(int baseAttack, int magicmonLevel, float damageValue, int outfit) {
    const float f = armor_bonus::MagicmonBulletFactor(outfit, damageValue);
    // The upper bound is exclusive, so level 4 calls Range(3, 13) and adds 3 to 12 to the scaled
    // attack.
    return Engine::Current()->random().Range(3, 2 * magicmonLevel + 5) + damage::Scaled(f, baseAttack);
}

void Bullet_Magicmon::HitDamage(GameObject& victim) {
    auto* foe = victim.GetComponent<EnemyDieResult>();
    if (!foe || !pdata) return;
    const int index = SelectedIndex(*pdata);
    // A hit without a valid selection still does damage, counted as level 1.
    const int level = index >= 0 ? pdata->magicmon_Level[static_cast<size_t>(index)] : 1;
    damage = Damage(ally_hit::HeroBaseAttack(pdata.get()), level, damageValue, pdata->smithy_SelectArmor);
    ally_hit::HitWithReaction(*foe, damage);
}

void Bullet_Magicmon::HitProcess() {
    StraightShot::HitProcess();
    SFXPlayer(1);
    if (isAlter || !pdata || !magicmon) return;
    const int index = SelectedIndex(*pdata);
    // The index is checked against magicmon_Level only, so magicmon_CurrentMp must be at least as
    // long.
    if (index >= 0 && pdata->magicmon_CurrentMp[static_cast<size_t>(index)] >= 1)
        magicmon->MagicmonPointPlus();
}

}  // namespace vrpg
