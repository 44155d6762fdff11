#pragma once
// The live player state as a component of the state object. Every field of PlayerState is
// public and used directly by the game.
#include <string>

#include "core/state/player_state.h"
#include "core/tables/data_tables.h"
#include "engine/core/component.h"

namespace vrpg {

class PlayerBaseData : public Component, public PlayerState {
    VRPG_COMPONENT(PlayerBaseData)

    // First run: every field to its first-run value, the language from the device, then
    // the player file is written.
    void DataInitialize();
    // Writes the player file from the live state.
    void DataSave();
    // Reads the player file into the live state; a missing or unreadable file changes nothing.
    void DataLoad();

    // Texts in the language of `selectLanguage` (1 Korean, 2 English, 3 Japanese; any other
    // code gives the empty text), read from the state object's tables at every call.
    const std::string& GetDescription(int Num) const;
    const std::string& GetNpcDialog(int Num) const;
    const std::string& GetShopDialog(int Num) const;
    const std::string& GetEnemyName(int Num) const;
    const std::string& GetPlantName(int Num) const;
    const std::string& GetSeedName(int Num) const;
    const std::string& GetItemName(int Num) const;
    const std::string& GetFishName(int Num) const;
    const std::string& GetNpcName(int Num) const;
    const std::string& GetCookingName(int Num) const;
    const std::string& GetGemName(int Num) const;
    const std::string& GetTrainingName(int Num) const;
    const std::string& GetMineLossDialog(int Num) const;
    const std::string& GetCarriageLossDialog(int Num) const;
    const std::string& GetPortLossDialog(int Num) const;
    const std::string& GetShieldName(int Num) const;
    const std::string& GetHaxagonName(int Num) const;
    const std::string& GethaxagonClassName(int Num) const;
    const std::string& GetEnemyDialog(int indexNumber) const;
    const std::string& GetWeaponName(int Num, int selectType) const;
    const std::string& GetSmithyName(int Num, int selectType) const;
    const std::string& GetQuestDescription(int indexNumber, int selectType) const;
    const std::string& GetNpcQuestDescription(int indexNumber, int selectType) const;
    const std::string& GetBusinessDialog(int indexNumber, int selectType) const;
    // A line drawn from the game's random stream at each call.
    const std::string& GetPickItemDialog() const;
    const std::string& GetPickNpcQuesItemDialog() const;
    const std::string& GetPullItemDialog() const;
    const std::string& GetPickFruitDialog() const;

    // Whole rows of the balance tables.
    const PlayerDataList::Param& GetPlayerData(int playerLevel) const;
    const EnemyDataList::Param& GetEnemyData(int enemyLevel) const;
    const CastleDataList::Param& GetCastleData(int level) const;
    const WeaponDataList::Param& GetWeaponData(int Num) const;
    const ShieldDataList::Param& GetShieldData(int Num) const;
    const SmithyNameList::Param& GetSmithyData(int selectArmor) const;
    const BuildingStuffDataList::Param& GetBuildingData(int count) const;
    const NpcQuestList::Param& GetNpcQuestData(int Num) const;
    const QuestDataList::Param& GetQuestData(int Num) const;
    const HaxagonClassDataList::Param& GetHaxagonClassData(int Num) const;
    const HaxagonNameList::Param& GetHaxagonNameData(int Num) const;
};

}  // namespace vrpg
