#include "scenes/stage_boss.h"

#include "core/tables/content_tables.h"
#include "engine/core/engine.h"
#include "prefabs/boss_enemies.h"
#include "scenes/stage_catalogue.h"
#include "stages/stage_manager.h"

namespace vrpg {

namespace {

// Beyond waking range of the quest point (more than 28 + the patrol radius of 20 away), so a
// hunt around the quest point leaves the boss asleep until the hero goes looking for it.
constexpr Vector3 kBossPoint{0, 0, 70};

}  // namespace

void AddStageBoss(StageManager& manager, const StageInfo& stage) {
    const DataTables& tables = Engine::Current()->Service<ContentTables>().tables();
    if (tables.questData.sheets.empty()) return;
    for (const QuestDataList::Param& quest : tables.questData.sheets.front().list) {
        if (quest.StageNumber != stage.number) continue;
        const BossKind* kind = FindBossKind(quest.TargetID);
        if (!kind) continue;
        // The set-up draws one of two templates per point: both are this stage's boss.
        manager.bossMonsters = {BossEnemyPrefab(*kind), BossEnemyPrefab(*kind)};
        GameObject* point = NewObject("BossSpawnPoint");
        point->transform().SetPosition(kBossPoint);
        manager.bossSpawnPoints = {point};
        return;
    }
}

}  // namespace vrpg
