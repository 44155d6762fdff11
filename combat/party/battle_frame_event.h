#pragma once
// Receives the animation events of the hero's clips on its mounted body: every hit the hero
// deals (the normal swing with its critical roll, hit reaction and flee roll; the seven
// special attacks with their element advantage), effects, sounds and the end of a knock-down.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class CameraShake;
class EnemyDieResult;
class PlayerBaseData;
class UI_SpecialAttackManager;

class BattleFrameEvent : public Component {
    VRPG_COMPONENT(BattleFrameEvent)
    static void RegisterMethods(MethodTable& t);

    std::vector<Ref<GameObject>> auraFx;
    Ref<BattlePlayer> bplayer;
    Ref<BattleAllyState> allyState;
    Ref<CameraShake> cShake;           // on "Camera_Shake"
    Ref<GameObject> skillAttackPoint;  // "Player_SkillAttackPoint"
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<UI_SpecialAttackManager> uiManager;  // the special gauge
    int damage = 0;                          // the last special damage
    int criticalNumber = 0;                  // the last critical draw
    std::vector<int> randomCriticalNumbers;

    void Start() override;

    void SwordSound(int soundIndex);
    void SkillSound(int soundIndex);
    void FrameEvent_AuraFx(int FxIndex);
    void FrameEvent_SkillFx(int FxIndex);
    void FrameEvent_SkillFxNoShke(int FxIndex);
    void FrameEvent_LinkSkillFx(int FxIndex);
    void FrameEvent_Attack01TrailOn() { PlayerFxOn(2); }
    void FrameEvent_Attack02TrailOn() { PlayerFxOn(3); }
    void FrameEvent_Attack03TrailOn() { PlayerFxOn(4); }
    void FrameEvent_GaurdFxOn() { PlayerFxOn(5); }
    void FrameEvent_DownFinish();
    void FrameEvent_NormalDamage();
    void FrameEvent_SpecialAttack01Damage() { SpecialAttack(0); }
    void FrameEvent_SpecialAttack02Damage() { SpecialAttack(1); }
    void FrameEvent_SpecialAttack03Damage() { SpecialAttack(2); }
    void FrameEvent_SpecialAttack04Damage() { SpecialAttack(3); }
    void FrameEvent_SpecialAttack05Damage() { SpecialAttack(4); }
    void FrameEvent_SpecialAttack06Damage() { SpecialAttack(5); }
    void FrameEvent_SpecialAttack07Damage() { SpecialAttack(6); }

    bool CriticalCheck();
    int BaseDamage();

  private:
    void PlayerFxOn(int index);
    void SpawnSkillFx(int index, Vector3 at, Quaternion rotation);
    void SpecialAttack(int index);
    void NormalHitOn(EnemyDieResult& foe);
    // Illusion shows a 0; otherwise the critical roll and the base damage land: twice the base
    // and marked when critical, the rival's own factors (never marked) against the rival.
    // False under illusion.
    bool LandSwing(EnemyDieResult& foe, float rivalCritical, float rivalPlain);
    int BaseAttack() const;
};

}  // namespace vrpg
