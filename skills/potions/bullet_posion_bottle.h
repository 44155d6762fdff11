#pragma once
// The thrown attack potion, on a child of its template: it flies the ballistic arc from
// `StartPos` toward `DestPos`, solving the arc anew every frame toward where the target
// stands now (so it follows a moving target and lands where a fallen one last stood), and
// where it comes down it hurts every enemy nearer than `attackRadius`, each with its own
// roll. It is gone 3 s after its first frame and its template 2 s after landing. The rival's
// bottle follows only while high up (height 5 or more) and hurts the party's fighters with
// the rival's numbers.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "skills/projectiles/ballistic_arc.h"

namespace vrpg {

class AudioSource;
class PlayerBaseData;
class PvpEquipment;

class Bullet_PosionBottle : public Component {
    VRPG_COMPONENT(Bullet_PosionBottle)

    std::vector<AudioClipRef> soundClips;  // [0] throw, [1] landing
    bool isPVP = false;                    // the rival's bottle
    float attackRadius = 1.2f;
    BallisticArc arc;             // `speed` from the template; 0 after the hit
    float bulletRotation = 1500;  // body spin, degrees per second about its x axis
    Ref<GameObject> bulletMesh, groundFx;
    Ref<GameObject> startPoint, destPoint;  // the template's markers holding the arc's ends
    float distance = 0;
    int damage = 0;  // the last victim's
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSource;
    Ref<PvpEquipment> pEquip;  // the rival's, with isPVP
    bool isHit = false;
    Ref<GameObject> StartPos, DestPos;  // set by the thrower

    void Start() override;
    void Update() override;
    void HitDamage();
    void PVPHitDamage();

  private:
    void Play(size_t clip);
};

}  // namespace vrpg
