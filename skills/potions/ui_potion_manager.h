#pragma once
// The battle HUD's three potion buttons: 0 the recovery potion (heals a share of the maximum
// HP), 1 the healing potion (cuts every stun effect on the hero short), 2 the attack potion
// (throws a bottle at the nearest enemy in reach). Each has a stage count, set from the potion
// table by the workshop's slot levels, and a gauge that empties on use and refills while a
// potion is left.
#include <array>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleAllyState;
class BattlePlayer;
class BattlePlayerSound;
class Image;
class PlayerBaseData;
class Text;
class UI_InterFaceManager;

class UI_PotionManager : public Component {
    VRPG_COMPONENT(UI_PotionManager)
    static void RegisterMethods(MethodTable& t);

    float attackRadius = 8;  // how near the hero an enemy must be to become the bottle's target
    float recoveryTime = 0, healingTime = 0, attackPosionTime = 0;  // refill per second
    Ref<GameObject> panal_Contants;                                 // the stun icons' panel
    Prefab bottlePrefab;
    std::array<Ref<Image>, 3> posionButtonImage;  // marks: alpha 1 usable, 0.2 not
    std::array<Ref<Image>, 3> posionGauge;
    std::array<Ref<Text>, 3> potionValueText;
    Ref<PlayerBaseData> pdata;
    Ref<BattlePlayerSound> bSound;
    Ref<BattlePlayer> bPlayer;
    Ref<BattleAllyState> bAllstate;
    Ref<UI_InterFaceManager> uManager;
    Ref<GameObject> bottlePoint;  // "Bottle_Point"
    bool isRecoveryOn = false, isHealingOn = false, isAttackPosionOn = false;
    bool isRecoveryCheck = false, isHealingCheck = false, isAttackPosionCheck = false;
    Ref<GameObject> target;

    void Start() override;
    void Update() override;

    void ButtonEvent_Recorvery();
    void ButtonEvent_Healing();
    void ButtonEvent_AttackPosion();
    void PosionValueIni();
    void EnemiesCheck();
    void HealingProcess();
    void ButtonAlphaChange(float alphaValue, const Ref<Image>& buttonImage);

  private:
    void GaugeStep(size_t k, bool& isOn, int count, float rate);
    void ShowCount(size_t k, int count);
    // The count after a use; at 0 or less the mark is dimmed and the count reads 0.
    void Spend(size_t k, int& count);
    bool StunPanelHasIcon() const;
};

}  // namespace vrpg
