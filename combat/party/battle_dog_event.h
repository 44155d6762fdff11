#pragma once
// The dog's model: receives its clips' events. A bite either steals an item from the foe
// (up to the foe's drop limit, after which a steal roll bites for damage) or bites for
// damage; a dig drops the find where the dog's mouth is and uses the hidden item up.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleDog;
class Item_Manager;
class PlayerBaseData;

class BattleDog_Event : public Component {
    VRPG_COMPONENT(BattleDog_Event)
    static void RegisterMethods(MethodTable& t);

    Prefab attackFx;
    Prefab findItemFx;
    Ref<BattleDog> bDog;
    Ref<Item_Manager> iManager;
    int damage = 0;
    int stillNumber = 0;
    Ref<GameObject> findItemPosition;  // the dog's mouth
    Ref<PlayerBaseData> pdata;

    void Start() override;

    void FrameEvent_NormalDamage();
    void FraneEvent_AttackOffCheck();
    void FrameEvent_FindFxOn();
    void FraneEvent_FindOffCheck();

  private:
    float BiteExtra(int baseAttack) const;
};

}  // namespace vrpg
