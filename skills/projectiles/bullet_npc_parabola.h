#pragma once
// The NPC ally's lobbed shot: flies the ballistic arc from the NPC to where its target stood
// and hits the first enemy within 1.0 on the way (by the NPC shot damage), hanging where it
// hit; otherwise it lands at height 0. It has no time-out.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "skills/projectiles/lobbed_shot.h"

namespace vrpg {

class AudioSource;
class PlayerBaseData;

class Bullet_NPCParabola : public LobbedShot {
    VRPG_COMPONENT(Bullet_NPCParabola)

    std::vector<AudioClipRef> soundClip;  // [0] throw, [1] hit
    Ref<GameObject> hitFx;
    float distance = 0;
    bool isCheck = false;  // a victim was chosen
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSource;

    void Start() override;
    void SFXPlayer(int soundIndex);
    void HitProcess();

  protected:
    void BeforeFlight() override;
    void OnLanded() override;
    float LandHeight() const override { return 0; }
};

}  // namespace vrpg
