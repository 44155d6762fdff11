#pragma once
// Receives the animation events of a ranked soldier's clips, on its model, for either side:
// the melee and wide hits (nothing once the battle is decided), the death's aftermath (the
// opponent soldier's loot, the death effect, the scoreboard), the charge aura and special
// effects, and the shots of archers, bombers and wizards, which it tells the soldier's level
// and element.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class HexagonResultManager;
class Item_Manager;
class PlayerBaseData;
class SoldierBrain;

class HexagonFrameEvent : public Component {
    VRPG_COMPONENT(HexagonFrameEvent)
    static void RegisterMethods(MethodTable& t);

    bool isFriendly = false;  // the player's side
    Ref<GameObject> rootObject;
    std::vector<Ref<GameObject>> attackPoints;  // [0] main, [1] second effect point; all for the multi-shot
    Ref<PlayerBaseData> pdata;
    Ref<HexagonResultManager> rManager;
    Ref<Item_Manager> iManager;
    Ref<GameObject> auraFx;
    Prefab DieFx;
    std::vector<Prefab> specialFx;  // [0], [1]: effects or shot templates, by event
    int level = 1;
    int property = 5;
    bool isLevelCheck = false;
    Ref<GameObject> nearTarget;

    void Start() override;
    void Update() override;

    void FrameEvent_NormalAttackDamage();
    void FrameEvent_StrongAttackDamage() { FrameEvent_NormalAttackDamage(); }
    void FrameEvent_WideAttackDamage();
    void FrameEvent_WideStrongAttackDamage() { FrameEvent_WideAttackDamage(); }
    void FrameEvent_DieResult();
    void FrameEvent_AuraFxOn();
    void FrameEvent_SpecialFxIndex00() { SpecialFx(0); }
    void FrameEvent_SpecialFxIndex01() { SpecialFx(1); }
    void FrameEvent_ArcherShoot();
    void FrameEvent_ArcherMultiShoot();
    void FrameEvent_SmallBombShoot() { LobAtTarget(0); }
    void FrameEvent_BigBombShoot();
    void FrameEvent_MagicBallShoot() { LobAtTarget(0); }
    void FrameEvent_MagicHealingShoot();

    // The nearest object with the tag other than the soldier itself, into `nearTarget`.
    void FindNearEnemy(const char* tagName);

  private:
    SoldierBrain* Brain() const;
    bool Decided() const;
    GameObject* Point(size_t index) const;
    void HideAura();
    void SpecialFx(size_t index);
    void Arrow(GameObject& from, bool isTargeting);
    void Lob(size_t templateIndex, GameObject* destination);
    void LobAtTarget(size_t templateIndex);
    const Prefab* Template(size_t index) const;
};

}  // namespace vrpg
