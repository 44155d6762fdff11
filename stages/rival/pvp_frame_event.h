#pragma once
// Receives the animation events of the rival's clips on its mounted body: the normal swing
// (a fifth of the base damage, critical one time in nine), the seven specials (a random roll
// in place of the element advantage), effects and sounds, the ends of a guard and a special,
// and the death, which stops the pets and drops the rival's loot (a stage rival) or takes
// the opponent's hero off the ranked score.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace vrpg {

class BattleAllyState;
class BattlePlayerSound;
class CameraShake;
class EnemyDieResult;
class HexagonBaseData;
class Item_Manager;
class PVPPlayer;
class PlayerBaseData;
class PvpEquipment;
class Transform;

class PVPFrameEvent : public Component {
    VRPG_COMPONENT(PVPFrameEvent)
    static void RegisterMethods(MethodTable& t);

    static constexpr Color kRankedMarker{0.95686275f, 0.37254903f, 0.3254902f, 1};
    static constexpr Color kStageMarker{0.9647059f, 0.72156864f, 0.12156863f, 1};

    bool isBattle = false;  // the ranked battle's opponent hero
    Color miniMap{1, 1, 1, 1};
    std::vector<Ref<GameObject>> auraFx;
    Ref<PlayerBaseData> pdata;
    Ref<HexagonBaseData> hdata;
    Ref<BattlePlayerSound> bSound;
    Ref<Item_Manager> iManager;
    Ref<PVPPlayer> pPlayer;
    Ref<CameraShake> cShake;
    Ref<EnemyDieResult> eResult;
    Ref<PvpEquipment> pEquip;
    Ref<EnemyDieResult> dieResult;  // the rival golem's, found at the death
    Ref<GameObject> pMagicmon;      // found at the death
    int damage = 0;

    void Start() override;

    void SwordSound(int soundIndex);
    void SkillSound(int soundIndex);
    void FrameEvent_AuraFx(int FxIndex);
    void FrameEvent_SkillFx(int FxIndex);
    void FrameEvent_SkillFxNoShke(int FxIndex);
    void FrameEvent_LinkSkillFx(int FxIndex);
    void FrameEvent_Attack01TrailOn() { RivalFxOn(0); }
    void FrameEvent_Attack02TrailOn() { RivalFxOn(1); }
    void FrameEvent_Attack03TrailOn() { RivalFxOn(2); }
    void FrameEvent_GaurdFxOn() { RivalFxOn(3); }
    void FrameEvent_SkillAttackOff();
    void FrameEvent_DefenceOff();
    void FrameEvent_PVPNormalDamage();
    void FrameEvent_SpecialAttack01Damage() { SpecialAttack(0); }
    void FrameEvent_SpecialAttack02Damage() { SpecialAttack(1); }
    void FrameEvent_SpecialAttack03Damage() { SpecialAttack(2); }
    void FrameEvent_SpecialAttack04Damage() { SpecialAttack(3); }
    void FrameEvent_SpecialAttack05Damage() { SpecialAttack(4); }
    void FrameEvent_SpecialAttack06Damage() { SpecialAttack(5); }
    void FrameEvent_SpecialAttack07Damage() { SpecialAttack(6); }
    void FrameEvent_PVPResult();

    int BaseDamage();
    bool IsInAngle(const Transform& target, float fAngle) const;

  private:
    void Link();
    void RivalFxOn(int index);
    void SpecialAttack(int index);
    void SpawnSkillFx(int index, Vector3 at, Quaternion rotation);
    void BoneFx(int index, bool shake);
    int RivalBaseAttack() const;
    void Shake();
};

}  // namespace vrpg
