#pragma once
// A coffin: when broken it counts for the running quest whatever the quest asks (no id test,
// no cap), then either leaves gravestone loot or lets an enemy of about the hero's level
// climb out, with equal chance.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class EnemyDieResult;
class Item_Manager;
class PlayerBaseData;

class CoffinProcess : public Component {
    VRPG_COMPONENT(CoffinProcess)

    Prefab spawnEnemy;
    Prefab dieFx;
    Ref<GameObject> hudObject;
    Ref<EnemyDieResult> eResult;
    Ref<PlayerBaseData> pdata;
    Ref<Item_Manager> iManager;

    void Start() override;
    void Update() override;
    void CoffinResult();
};

// A gravestone: one of its two looks chosen at random; broken, it drops gravestone loot.
class GravestoneProccess : public Component {
    VRPG_COMPONENT(GravestoneProccess)

    std::vector<Ref<GameObject>> stoneMesh;  // two looks
    Prefab dieFx;
    Ref<EnemyDieResult> eResult;
    Ref<Item_Manager> iManager;

    void Start() override;
    void Update() override;
    void GravestoneResult();
};

}  // namespace vrpg
