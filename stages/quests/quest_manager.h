#pragma once
// The stage's quest spawn groups: for the running quest, each group listed for it is placed
// at the quest point when the stage set-up fills the stage.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;

class QuestManager : public Component {
    VRPG_COMPONENT(QuestManager)

    std::vector<int> questIndex;      // quest numbers with a group in this stage
    std::vector<Prefab> questGroups;  // the group for questIndex at the same position
    Ref<GameObject> questPoint;
    Ref<PlayerBaseData> pdata;

    void Start() override;
    void CreateQuestGroup();
};

}  // namespace vrpg
