#include "skills/magicmon/magicmon_nome_move.h"

#include "core/scene/camera_shake.h"
#include "engine/core/engine.h"
#include "skills/magicmon/magicmon_skill.h"
#include "skills/projectiles/ally_hit.h"

namespace vrpg {

namespace {
constexpr float kStrikeLife = 2, kPulseLife = 4, kPulseEvery = 0.4f;
constexpr int kPulses = 4;
}  // namespace

void Magicmon_NomeMove::Start() {
    magicmon_skill::Link(pdata);
    if (GameObject* rig = Find("Camera_Shake")) cShake = rig->GetComponent<CameraShake>();
    GameObject* root = rootObject ? rootObject.get() : &gameObject();
    if (!isMultiDamage) {
        Invoke("EnemyDamage", damageDelayTime);
        Destroy(root, kStrikeLife);
        return;
    }
    if (cShake) cShake->PlayCameraShake();
    Hit_MultiDamage();
    InvokeRepeating("Hit_MultiDamage", kPulseEvery, kPulseEvery);
    Destroy(root, kPulseLife);
}

void Magicmon_NomeMove::EnemyDamage() {
    if (!isNoneCameraShake && cShake) cShake->PlayCameraShake();
    Strike();
}

void Magicmon_NomeMove::Hit_MultiDamage() {
    if (++damageCount <= kPulses) Strike();
}

void Magicmon_NomeMove::Strike() {
    ally_hit::StrikeEnemiesWithin(transform().position(), attackRadius, distance, damage,
                                  [&] { return damageValue * magicmon_skill::Roll(pdata.get()); });
}

}  // namespace vrpg
