#pragma once
// A monster group spawner placed in a stage: the first time the hero comes within
// `searchRange` it places one monster at each of its points, asleep until the hero is near.
// Each firing re-draws the two monster kinds of every spawner of the stage.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class StageManager;

class SpawnMonster : public Component {
    VRPG_COMPONENT(SpawnMonster)

    float monsterHpValue = 1;
    float searchRange = 0;
    std::vector<Prefab> monsters;  // entries 0 and 1 are re-drawn from the stage's kinds
    std::vector<Ref<GameObject>> secondPoints;
    float distance = 0;
    Ref<StageManager> sManager;
    Ref<GameObject> bplayer;
    Ref<PlayerBaseData> pdata;
    std::vector<int> randomNumbers;
    std::vector<int> numbers;
    bool isSecondCheck = false;  // fired; it never fires again

    void Start() override;
    void Update() override;

    void SecondSpawnMonsterProcess();
    void NormalMonsterGroupSpawn();
    void RandomNumberProcess();
};

}  // namespace vrpg
