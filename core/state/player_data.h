#pragma once
// The player save record as it is stored in "playersave.sav": the live player state's
// fields in stream order (the restaurant level comes fourth here). Arrays hold what the
// stream holds, which may be shorter than the live arrays for a file from elsewhere.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/state/player_state.h"
#include "core/state/record_layout.h"

namespace vrpg {

struct PlayerData {
    RecordText playerName;
    RecordText dogName;
    RecordText villageName;
    int32_t cookingLevel = 0;
    int32_t currentLevel = 0;
    int32_t currentHp = 0;
    int32_t currentExp = 0;
    int32_t currentGold = 0;
    int32_t currentSpiritExp = 0;
    int32_t currentWeight = 0;
    int32_t currentWeaponType = 0;
    int32_t currentWeaponIndex = 0;
    int32_t currentShieldIndex = 0;
    int32_t currentWeaponAttack = 0;
    int32_t currentCriticalAmount = 0;
    float currentShieldDefence = 0;
    float currentSkillPoint = 0;
    int32_t selectLanguage = 0;
    float eventTime = 0;
    float adsCountTime = 0;
    int32_t adsLevel = 0;
    int32_t adsBoxAmount = 0;
    int32_t eventGoodsCount = 0;
    int32_t eventItemCount = 0;
    int32_t eventSeedCount = 0;
    int32_t eventGemCount = 0;
    int32_t gameOpeningCheck = 0;
    int32_t gameInfoCheck = 0;
    std::vector<int32_t> eventCheck;
    int32_t BusinessSelectGoodsCount = 0;
    int32_t castleBattleCount = 0;
    int32_t castleLevel = 0;
    int32_t castleSelectMonster = 0;
    int32_t castleCurrentHp = 0;
    int32_t quest_ProgressCheck = 0;
    int32_t quest_SelectNumber = 0;
    int32_t quest_ProcessCount = 0;
    int32_t quest_goVillageCheck = 0;
    int32_t smithy_SelectArmor = 0;
    int32_t smithy_OpenCount = 0;
    std::vector<int32_t> smithy_BuyCheck;
    int32_t magicmon_SelectNumber = 0;
    int32_t magicmon_CostCounter = 0;
    int32_t magicmon_ItemNumber = 0;
    int32_t magicmon_ItemCounter = 0;
    int32_t magicmon_GrowthItem = 0;
    std::vector<int32_t> magicmon_BuyCheck;
    std::vector<int32_t> magicmon_Level;
    std::vector<int32_t> magicmon_MaxExp;
    std::vector<int32_t> magicmon_CurrentMp;
    int32_t skill_studyCount = 0;
    std::vector<int32_t> skill_class;
    int32_t golem_SelectNumber = 0;
    std::vector<int32_t> golem_buyCheck;
    std::vector<int32_t> golem_Level;
    int32_t potion_Recovery = 0;
    int32_t potion_Healing = 0;
    int32_t potion_Attack = 0;
    int32_t potion_OriginalRecovery = 0;
    int32_t potion_OriginalHealing = 0;
    int32_t potion_OriginalAttack = 0;
    int32_t potionStuffCount = 0;
    int32_t potionCostCount = 0;
    int32_t potionCostCountHealing = 0;
    int32_t potionCostCountRecovery = 0;
    std::vector<int32_t> potion_RecoveryLevel;
    std::vector<int32_t> potion_AttackLevel;
    std::vector<int32_t> potion_HealingLevel;
    int32_t fishLevel = 0;
    int32_t fishBait = 0;
    int32_t fishExp = 0;
    std::vector<RecordText> fishLength;
    std::vector<RecordText> fishUser;
    int32_t racingLevel = 0;
    int32_t racingExp = 0;
    int32_t racingTicket = 0;
    int32_t farm_Water = 0;
    int32_t farm_Manure = 0;
    int32_t farm_Pesticide = 0;
    int32_t farm_Growth = 0;
    std::vector<float> farm_CurrentTime;
    std::vector<int32_t> farm_CurrentSeedType;
    std::vector<int32_t> farm_CurrentState;
    std::vector<int32_t> seeds;
    std::vector<int32_t> plants;
    int32_t carriage_ProgressCheck = 0;
    int32_t carriage_ProgressCount = 0;
    int32_t carriage_Level = 0;
    int32_t carriage_Count = 0;
    int32_t carriage_TradeCount = 0;
    int32_t port_ProgressCheck = 0;
    int32_t port_ProgressCount = 0;
    int32_t port_Level = 0;
    int32_t port_Count = 0;
    int32_t port_TradeCount = 0;
    int32_t mine_ProgressCheck = 0;
    int32_t mine_progressCount = 0;
    int32_t mine_EventCount = 0;
    int32_t mine_Level = 0;
    int32_t mine_Count = 0;
    int32_t mine_Tool = 0;
    int32_t mine_Powder = 0;
    std::vector<int32_t> gems;
    int32_t wood = 0;
    int32_t leather = 0;
    std::vector<int32_t> buyItems;
    int32_t dogLevel = 0;
    int32_t laraLevel = 0;
    int32_t laraSalaryCount = 0;
    std::vector<int32_t> npcLevel;
    std::vector<int32_t> npcCurrentExp;
    std::vector<int32_t> npcCurrentGold;
    int32_t buildingHouseCount = 0;
    std::vector<int32_t> buildingShop;
    std::vector<int32_t> buildingHouse;
    int32_t hexagonActiveCheck = 0;
    int32_t hexagonHomeIndex = 0;
    int32_t hexagonAttackSoldier = 0;
    int32_t hexagonStandingSoldier = 0;
    int32_t hexagonStuff = 0;
    std::vector<int32_t> hexagonCheck;

    bool operator==(const PlayerData&) const = default;
};

const RecordLayout<PlayerData>& PlayerDataLayout();

// A record of the live state, every array at its full length.
PlayerData MakePlayerData(const PlayerState& player);
// Copies a loaded record into the live state; an array shorter than the live one is copied
// as far as it goes (and logged), the rest of the live array keeps its values.
void CopyPlayerData(const PlayerData& record, PlayerState& player);

}  // namespace vrpg
