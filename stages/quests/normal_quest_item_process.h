#pragma once
// A main-quest pick-up lying in the field (the supplies of a recovery quest): the hero takes
// it by walking within 1 unit; it counts for the quest, drops a little loot and is gone.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Item_Manager;
class QuestCheckProcess;

class NormalQuestItemProcess : public Component {
    VRPG_COMPONENT(NormalQuestItemProcess)

    Prefab dieFx;
    Ref<GameObject> bPlayer;
    float distance = 0;
    Ref<QuestCheckProcess> qProcess;
    Ref<Item_Manager> iManager;
    bool isCheck = false;  // picked; never twice

    void Start() override;
    void Update() override;
};

}  // namespace vrpg
