#pragma once
// The magicmon's blast: one delayed strike on every enemy within its radius (the roll times
// its multiplier), shaking the camera unless told not to, or four pulses 0.4 s apart from its
// start. Its template's root goes 2 s (strike) or 4 s (pulses) after the start.
// The rival's blast hurts the party's fighters instead, with the rival's roll.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class CameraShake;
class PVPPlayer;
class PlayerBaseData;

class Magicmon_NomeMove : public Component {
    VRPG_COMPONENT(Magicmon_NomeMove)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kEnemyDamage, &Magicmon_NomeMove::EnemyDamage);
        t.Add(method::kHit_MultiDamage, &Magicmon_NomeMove::Hit_MultiDamage);
    }

    bool isPvp = false;  // the rival's: hits the party, the damage alone
    bool isMultiDamage = false;
    bool isNoneCameraShake = false;
    int damageValue = 6;
    float attackRadius = 1.2f;
    float damageDelayTime = 0.3f;
    Ref<GameObject> rootObject;  // the template's root; the own object when unset
    int damage = 0;
    float distance = 0;
    Ref<PlayerBaseData> pdata;
    Ref<CameraShake> cShake;
    Ref<PVPPlayer> pPlayer;  // with isPvp
    int damageCount = 0;

    void Start() override;
    void EnemyDamage();
    void Hit_MultiDamage();

  private:
    void Strike();
};

}  // namespace vrpg
