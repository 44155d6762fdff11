#pragma once
// The magicmon's normal shot (and, with `isAlter`, a clone's): a straight shot at the first
// enemy within 0.6 of its centre. Its damage scales with the hero's base attack and the
// chosen magicmon's level; a hit by the magicmon's own shot fills the magicmon gauge while
// the magicmon has MP.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "skills/projectiles/straight_shot.h"

namespace vrpg {

class AudioSource;
class PlayerBaseData;
class UI_MagicmonAttackManager;

class Bullet_Magicmon : public StraightShot {
    VRPG_COMPONENT(Bullet_Magicmon)

    std::vector<AudioClipRef> soundClip;  // [0] fire, [1] hit
    bool isAlter = false;
    float damageValue = 0.2f;  // share of the hero's base attack
    Ref<UI_MagicmonAttackManager> magicmon;
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSourece;
    bool isRotation = false;
    int damage = 0;

    void Start() override;
    void Update() override;
    void SFXPlayer(int soundIndex);
    void HitProcess() override;

    // The damage of a hit: 3 .. 2L + 4 plus the armour-raised share of the base attack.
    static int Damage(int baseAttack, int magicmonLevel, float damageValue, int outfit);

  protected:
    GameObject* FindVictim(Vector3 from) override;
    void HitDamage(GameObject& victim) override;
};

}  // namespace vrpg
