#pragma once
// An animal of a capture field quest, one level below its template's root: it wanders
// near its root, runs straight away from the hero who comes within 5, and is caught below
// 1.2, which counts for the NPC, drops a little gold and removes the animal's template.
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BattleNPC;
class Item_Manager;
class NavMeshAgent;

class NPCQuestAnimals : public Component {
    VRPG_COMPONENT(NPCQuestAnimals)

    int itemNameIndex = 0;  // the field-quest row reported when caught
    Prefab dieFx;
    float newPathTime = 3;
    float newPathCoolTime = 3;
    Ref<GameObject> bplayer;
    Ref<Animation> ani;
    Ref<NavMeshAgent> agent;
    Ref<Item_Manager> iManager;
    Vector3 patrolPoint;
    Ref<BattleNPC> bNpc;
    float distance = 0;
    bool isCheck = false;  // caught

    void Start() override;
    void Update() override;

  private:
    void Play(const char* clip);
};

}  // namespace vrpg
