#pragma once
// An item of the NPC ally's collection quest, one level below its template's root (the NPC
// puts the roots under its quest root). The hero takes it by coming within 1.0: it counts
// for the NPC, drops gravestone loot and removes its template.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class BattleNPC;
class Item_Manager;

class NpcQuestItemProcess : public Component {
    VRPG_COMPONENT(NpcQuestItemProcess)

    int itemNameIndex = 0;  // the field-quest row passed to the NPC as the item's name
    Prefab speechPrefab;    // not used
    Prefab dieFx;
    Ref<GameObject> bPlayer;
    float distance = 0;
    Ref<BattleNPC> bNpc;
    Ref<Item_Manager> iManager;
    bool isCheck = false;  // picked

    void Start() override;
    void Update() override;
};

}  // namespace vrpg
