#pragma once
// The magicmon's straight skill shot: flies along its own forward axis and either hits the
// first enemy within its radius (the roll times its multiplier) or, as a falling shot, blasts
// every enemy within its radius where it comes down to the ground (half a roll for a clone's
// shot), shaking the camera. A falling shot whose time runs out first stops in the air.
// The rival's shot hits the party's fighters instead, its falling blast with the bare roll.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "skills/projectiles/straight_shot.h"

namespace vrpg {

class AudioSource;
class CameraShake;
class PVPPlayer;
class PlayerBaseData;

class Magicmon_Straight : public StraightShot {
    VRPG_COMPONENT(Magicmon_Straight)

    std::vector<AudioClipRef> soundClip;  // [0] fire, [1] hit
    bool isPvp = false;                   // the rival's: hits the party
    bool isAlter = false;                 // a clone's falling shot: half a roll
    bool isGround = false;                // falls and blasts where it lands
    int damageValue = 1;
    float attackRadius = 0.9f;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSourece;
    Ref<CameraShake> cShake;
    Ref<PVPPlayer> pPlayer;  // with isPvp

    void Start() override;
    void Update() override;
    void SFXPlayer(int soundIndex);
    void HitProcess() override;

  protected:
    GameObject* FindVictim(Vector3 from) override;
    void HitDamage(GameObject& victim) override;
    float HitLinger() const override { return 1.5f; }

  private:
    void GroundBlast();
};

}  // namespace vrpg
