#pragma once
// Magicmon food lying in the village: the first magicmon below level 30 whose body touches
// it eats it, and it is gone; a magicmon touching it in the same frame finds it eaten.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Collider;
class PlayerBaseData;
class VillagePlayer;

class MagicmonFoodProcess : public Component {
    VRPG_COMPONENT(MagicmonFoodProcess)

    Ref<GameObject> ObjectRoot;  // the food object to remove
    Ref<VillagePlayer> vPlayer;
    Ref<PlayerBaseData> pdata;
    bool isEaten = false;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vrpg
