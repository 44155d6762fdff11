#pragma once
// The root of a quest spawn group (tag "QuestRoot"). On its first frame it places the quest's
// NPC, its target objects and up to three enemy kinds; only the first kind is awake at once,
// the others sleep until the hero comes near. With isQuestIdChange every enemy it places
// counts for `questId`.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;

class QuestGroupProcess : public Component {
    VRPG_COMPONENT(QuestGroupProcess)

    Prefab targetObject;
    Prefab secondObject;
    Prefab enemyType01, enemyType02, enemyType03;
    std::vector<Ref<GameObject>> targetObjectPoint, secondObjectPoint, enemyType01Point, enemyType02Point,
        enemyType03Point;
    Ref<PlayerBaseData> pdata;
    std::string questId;
    float hpValue01 = 1, hpValue02 = 1, hpValue03 = 1;
    bool isChangeValue01 = false, isChangeValue02 = false, isChangeValue03 = false;
    bool isQuestIdChange = false;
    bool isFinalBoss = false;  // the first kind gets levels 35 to 40 whatever the hero's
    Prefab npcCharacter;
    Ref<GameObject> npcCharacterPoint;
    std::vector<Ref<GameObject>> npcQuestPoint;

    void Start() override;
    void CreateQuestObject();

  private:
    void PlaceAll(const Prefab& prefab, const std::vector<Ref<GameObject>>& points);
    void PlaceEnemies(const Prefab& prefab, const std::vector<Ref<GameObject>>& points, bool first,
                      bool changeHp, float hpValue);
};

}  // namespace vrpg
