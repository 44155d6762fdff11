#pragma once
// The magicmon's lobbed skill shot: flies the ballistic arc from its launch point to its
// target and, where it lands, does each thing its template asks, in this order: bursts into
// five shots fanned 72 degrees apart, strikes every enemy within its radius once, or pulses
// four times 0.4 s apart. Its own object goes 5 s after the throw whatever happens. The
// rival's shot strikes the party's fighters instead, with the rival's roll.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "skills/projectiles/lobbed_shot.h"

namespace vrpg {

class AudioSource;
class PVPPlayer;
class PlayerBaseData;

class Magicmon_Parabola : public LobbedShot {
    VRPG_COMPONENT(Magicmon_Parabola)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kHit_OneDamage, &Magicmon_Parabola::Hit_OneDamage);
        t.Add(method::kHit_MultiDamage, &Magicmon_Parabola::Hit_MultiDamage);
        t.Add(method::kHit_Dispersion, &Magicmon_Parabola::Hit_Dispersion);
    }

    std::vector<AudioClipRef> soundClip;  // [0] throw, [1] impact
    bool isPvp = false;                   // the rival's: hits the party
    bool isDispersion = false, isOneDamage = false, isMultiDamage = false;
    int damageValue = 1;  // multiplier of the roll
    float attackRadius = 1.2f;
    float distance = 0;
    int damage = 0;
    int damageCount = 0;  // pulses so far
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSourece;
    Ref<PVPPlayer> pPlayer;   // with isPvp
    Prefab dispersionBullet;  // made five times by a burst

    void Start() override;
    void SFXPlayer(int soundIndex);
    void Hit_OneDamage();
    void Hit_MultiDamage();
    void Hit_Dispersion();

  protected:
    void OnLanded() override;
};

}  // namespace vrpg
