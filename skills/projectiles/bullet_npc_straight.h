#pragma once
// The NPC ally's straight shot: flies along its own forward axis and hits the first enemy
// within 0.3 of its centre, by the NPC shot damage; a miss when its stay time runs out.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "skills/projectiles/straight_shot.h"

namespace vrpg {

class AudioSource;
class PlayerBaseData;

class Bullet_NPCStraight : public StraightShot {
    VRPG_COMPONENT(Bullet_NPCStraight)

    std::vector<AudioClipRef> soundClip;  // [0] fire, [1] hit
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSource;
    int damage = 0;

    void Start() override;
    void SFXPlayer(int soundIndex);
    void HitProcess() override;

  protected:
    GameObject* FindVictim(Vector3 from) override;
    void HitDamage(GameObject& victim) override;
};

}  // namespace vrpg
