#pragma once
// The rival's dog and magicmon are the party's dog and magicmon allies led by the rival (an
// AllyLeader) against the party; what differs lives on their models: the dog's bite and the
// magicmon's shot and skills land on party fighters, and the magicmon counts its shots to its
// next skill instead of waiting for a gauge. PVPBullet is the magicmon's straight shot.
#include <vector>

#include "combat/party/ally_leader.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "skills/projectiles/straight_shot.h"

namespace vrpg {

class AudioSource;
class BattleDog;
class BattleMagicmon;
class PVPPlayer;
class PlayerBaseData;

// The side of the rival's pets: led by the rival, against the hero's side.
AllySide RivalPetSide();

// The rival magicmon's model: its shot, its skill of its kind, and the end of an attack.
class PVPMagicmonFrameEvent : public Component {
    VRPG_COMPONENT(PVPMagicmonFrameEvent)
    static void RegisterMethods(MethodTable& t);

    Prefab bulletPrefab;
    Prefab skillPrefab;
    Ref<GameObject> normalAttackPoint;
    Ref<BattleMagicmon> pMagicmon;
    Ref<GameObject> bplayer;
    int skillCount = 0;     // shots since the last skill
    int maxSkillCount = 3;  // shots to the next skill: 3, then 3 or 4

    void Start() override;

    void FraneEvent_PVPAttackOffCheck();
    void FrameEvent_PVPNormalDamage();
    void FrameEvent_PVPFiremonSkillDamage() { AtMuzzle(); }
    void FrameEvent_PVPStonemonSkillDamage() { AtMuzzle(); }
    void FrameEvent_PVPIcemonSkillDamage() { AtMuzzle(); }
    void FrameEvent_PVPWindmonSkillDamage() { AtPet(); }
    void FrameEvent_PVPLightningmonSkillDamage() { AtPet(); }
    void FrameEvent_PVPMechamonSkillDamage() { AtPet(); }
    void FrameEvent_PVPDarkmonSkillDamage();

  private:
    void AtMuzzle();
    void AtPet();
};

// The rival dog's model: its bite on the rival's target and the end of a bite.
class PVPDogFrameEvent : public Component {
    VRPG_COMPONENT(PVPDogFrameEvent)
    static void RegisterMethods(MethodTable& t);

    Prefab attackFx;
    Ref<GameObject> attackPoint;
    Ref<PlayerBaseData> pdata;
    Ref<PVPPlayer> pPlayer;
    Ref<BattleDog> pDog;
    int damage = 0;

    void Start() override;

    void FraneEvent_PVPAttackOffCheck();
    void FrameEvent_PVPNormalDamage();
};

// The rival magicmon's straight shot: the first of the hero, the golem or a ranked own unit
// (in that order) within 0.3 of its centre takes 3 .. 2L + 4 (L the local hero's first
// magicmon level) plus a share of the rival's base attack.
class PVPBullet : public StraightShot {
    VRPG_COMPONENT(PVPBullet)

    std::vector<AudioClipRef> soundClip;  // [0] launch, [1] hit
    float damageValue = 0.2f;
    int damage = 0;
    Ref<PlayerBaseData> pdata;
    Ref<AudioSource> aSourece;
    Ref<PVPPlayer> pPlayer;
    bool isRotation = false;

    void Start() override;
    void Update() override;
    void HitProcess() override;
    void SFXPlayer(int soundIndex);

  protected:
    GameObject* FindVictim(Vector3 from) override;
    void HitDamage(GameObject& victim) override;
};

}  // namespace vrpg
