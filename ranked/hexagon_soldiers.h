#pragma once
// The two sides' soldiers of a ranked battle. The opponent's soldier (tagged "Enemy") keeps
// its level, element, target and flags in its EnemyDieResult and fights the own soldiers,
// then the hero; the own soldier (tagged "Friendly") keeps its BattleAllyState and its own
// target and flags, and fights the opponent's units.
#include "engine/core/ref.h"
#include "ranked/hexagon_user_data.h"
#include "ranked/soldier_brain.h"

namespace vrpg {

class EnemyDieResult;

class HexagonEnemisBattleProcess : public SoldierBrain {
    VRPG_COMPONENT(HexagonEnemisBattleProcess)
    static void RegisterMethods(MethodTable& t) { SoldierBrain::RegisterMethods(t); }

    Ref<EnemyDieResult> eResult;

    GameObject* Target() const override;
    void SetTarget(GameObject* target) override;
    bool IsDead() const override;
    bool& AttackFlag() override;
    bool& HitFlag() override;
    int Level() const override;
    int Property() const override;
    int WeaponAttack() const override;
    const char* FoeTag() const override { return "Friendly"; }
    void AttackDamage() override;
    void AttackWideDamage() override;
    void Die() override;

  protected:
    void SetUpRecord() override;
    void ChooseTarget() override;

  private:
    void HitParty(GameObject& victim, int damage);
    bool spareFlag_ = false;
};

class HexagonFriendlyBattleProcess : public SoldierBrain {
    VRPG_COMPONENT(HexagonFriendlyBattleProcess)
    static void RegisterMethods(MethodTable& t) { SoldierBrain::RegisterMethods(t); }

    Ref<BattleAllyState> hState;
    bool isAttack = false;
    bool isHit = false;
    Ref<GameObject> target;
    int currentLevel = 1;
    float hpValue = 1;
    int nameIndex = 0;

    GameObject* Target() const override { return target.get(); }
    void SetTarget(GameObject* t) override { target = t; }
    bool IsDead() const override;
    bool& AttackFlag() override { return isAttack; }
    bool& HitFlag() override { return isHit; }
    int Level() const override { return currentLevel; }
    int Property() const override;
    int WeaponAttack() const override;
    const char* FoeTag() const override { return "Enemy"; }
    void AttackDamage() override;
    void AttackWideDamage() override;
    void Die() override;
    // Its fight with its target is over: the target it fought has died.
    void ReleaseTarget();

  protected:
    void SetUpRecord() override;
    void AfterSteps() override;
};

}  // namespace vrpg
