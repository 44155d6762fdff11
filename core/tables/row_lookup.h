#pragma once
// Whole rows of the balance tables, by the rule each table is addressed with. A row the table
// lacks gives a row of zeros and empty texts, with one logged error line.
#include "core/tables/data_tables.h"

namespace vrpg {

class RowLookup {
  public:
    explicit RowLookup(const DataTables& tables) : tables_(tables) {}

    const PlayerDataList::Param& GetPlayerData(int playerLevel) const {  // row level - 1
        return tables_.playerData.Row(playerLevel - 1);
    }
    const EnemyDataList::Param& GetEnemyData(int enemyLevel) const {  // row level - 1
        return tables_.enemyData.Row(enemyLevel - 1);
    }
    const CastleDataList::Param& GetCastleData(int level) const {  // row level - 1
        return tables_.castleData.Row(level - 1);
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
