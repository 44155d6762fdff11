#pragma once
// Whole rows of the balance tables, by the rule each table is addressed with. A row the table
// lacks gives a row of zeros and empty texts, with one logged error line.
#include <climits>

#include "core/tables/data_tables.h"

namespace vrpg {

class RowLookup {
    // Row `level - 1`, without overflow at the bottom of int (that row is missing either way).
    static int RowBelow(int level) { return level > INT_MIN ? level - 1 : INT_MIN; }

  public:
    explicit RowLookup(const DataTables& tables) : tables_(tables) {}

    const PlayerDataList::Param& GetPlayerData(int playerLevel) const {  // row level - 1
        return tables_.playerData.Row(RowBelow(playerLevel));
    }
    const EnemyDataList::Param& GetEnemyData(int enemyLevel) const {  // row level - 1
        return tables_.enemyData.Row(RowBelow(enemyLevel));
    }
    const CastleDataList::Param& GetCastleData(int level) const {  // row level - 1
        return tables_.castleData.Row(RowBelow(level));
    }
    const WeaponDataList::Param& GetWeaponData(int Num) const { return tables_.weaponData.Row(Num); }
    const ShieldDataList::Param& GetShieldData(int Num) const { return tables_.shieldData.Row(Num); }
    const SmithyNameList::Param& GetSmithyData(int selectArmor) const {
        return tables_.smithyData.Row(selectArmor);
    }
    const BuildingStuffDataList::Param& GetBuildingData(int count) const {
        return tables_.buildingData.Row(count);
    }
    const NpcQuestList::Param& GetNpcQuestData(int Num) const { return tables_.npcQuestData.Row(Num); }
    const QuestDataList::Param& GetQuestData(int Num) const { return tables_.questData.Row(Num); }
    const HaxagonClassDataList::Param& GetHaxagonClassData(int Num) const {
        return tables_.haxagonClassDataList.Row(Num);
    }
    const HaxagonNameList::Param& GetHaxagonNameData(int Num) const { return tables_.haxagonData.Row(Num); }

  private:
    const DataTables& tables_;
};

}  // namespace vrpg
