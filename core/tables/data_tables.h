#pragma once
// The thirty content tables the state object holds, under the names the game reads them by,
// and their start-up load from content/tables/<TableName>.csv.
#include <filesystem>
#include <optional>
#include <string>

#include "core/tables/dialog_tables.h"
#include "core/tables/equipment_tables.h"
#include "core/tables/level_tables.h"
#include "core/tables/name_tables.h"
#include "core/tables/quest_tables.h"

namespace vrpg {

struct DataTables {
    PlayerDataList playerData;
    EnemyDataList enemyData;
    WeaponDataList weaponData;
    ShieldDataList shieldData;
    QuestDataList questData;
    EnemyNameList enemyNameData;
    TrainingNameList trainingData;
    SmithyNameList smithyData;
    GemNameList gemData;
    PlantNameList plantData;
    ItemNameList itemData;
    FishNameList fishData;
    CookingNameList cookingData;
    NpcNameList npcData;
    HaxagonNameList haxagonData;
    HaxagonClassDataList haxagonClassDataList;
    NpcDataList npcValue;
    NpcDialogList npcDialogData;
    NpcQuestList npcQuestData;
    LaraDataList laraData;
    GolemDataList golemData;
    MagicmonDataList magicmonData;
    ShopDialogList shopDialog;
    EventLossList LossData;
    DescriptionList descriptionData;
    PotionDataList potionData;
    CastleDataList castleData;
    BuildingStuffDataList buildingData;
    BusinessDialogList businessData;
    EnemyDialogList enemyDialogData;
};

// Calls f(table) for each of the thirty tables, in the order above.
template <typename Tables, typename F>
void ForEachTable(Tables& t, F&& f) {
    f(t.playerData), f(t.enemyData), f(t.weaponData), f(t.shieldData), f(t.questData);
    f(t.enemyNameData), f(t.trainingData), f(t.smithyData), f(t.gemData), f(t.plantData);
    f(t.itemData), f(t.fishData), f(t.cookingData), f(t.npcData), f(t.haxagonData);
    f(t.haxagonClassDataList), f(t.npcValue), f(t.npcDialogData), f(t.npcQuestData);
    f(t.laraData), f(t.golemData), f(t.magicmonData), f(t.shopDialog), f(t.LossData);
    f(t.descriptionData), f(t.potionData), f(t.castleData), f(t.buildingData);
    f(t.businessData), f(t.enemyDialogData);
}

struct DataTablesLoad {
    std::optional<DataTables> tables;  // set when every table loaded
    std::string error;                 // otherwise one line naming the file, and the line, row and column

    bool ok() const { return tables.has_value(); }
};

// Reads `<tablesDir>/<TableName>.csv` for all thirty tables and stops at the first fault: a
// missing file, a missing, unknown, repeated or misplaced column, a row with the wrong number
// of values, or a value that does not parse. The caller logs the error and stops start-up.
[[nodiscard]] DataTablesLoad LoadDataTables(const std::filesystem::path& tablesDir);

}  // namespace vrpg
