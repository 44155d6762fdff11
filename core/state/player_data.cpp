/*
 * Converts the live player state to its save record and back, and describes the record's members
 * to generic code through a layout table. One macro list of names is expanded three times, into
 * the table, into the copy out of the live state and into the copy back, so the three agree on
 * members and order.
 */
#include "core/state/player_data.h"

#include "core/state/record_copy.h"

namespace vrpg {

namespace {

// Every member of the player save record, in stream order.
// clang-format off
#define VRPG_PLAYER_DATA_MEMBERS(X) \
    X(playerName) X(dogName) X(villageName) X(cookingLevel) X(currentLevel) X(currentHp) \
    X(currentExp) X(currentGold) X(currentSpiritExp) X(currentWeight) X(currentWeaponType) \
    X(currentWeaponIndex) X(currentShieldIndex) X(currentWeaponAttack) X(currentCriticalAmount) \
    X(currentShieldDefence) X(currentSkillPoint) X(selectLanguage) X(eventTime) X(adsCountTime) \
    X(adsLevel) X(adsBoxAmount) X(eventGoodsCount) X(eventItemCount) X(eventSeedCount) \
    X(eventGemCount) X(gameOpeningCheck) X(gameInfoCheck) X(eventCheck) \
    X(BusinessSelectGoodsCount) X(castleBattleCount) X(castleLevel) X(castleSelectMonster) \
    X(castleCurrentHp) X(quest_ProgressCheck) X(quest_SelectNumber) X(quest_ProcessCount) \
    X(quest_goVillageCheck) X(smithy_SelectArmor) X(smithy_OpenCount) X(smithy_BuyCheck) \
    X(magicmon_SelectNumber) X(magicmon_CostCounter) X(magicmon_ItemNumber) \
    X(magicmon_ItemCounter) X(magicmon_GrowthItem) X(magicmon_BuyCheck) X(magicmon_Level) \
    X(magicmon_MaxExp) X(magicmon_CurrentMp) X(skill_studyCount) X(skill_class) \
    X(golem_SelectNumber) X(golem_buyCheck) X(golem_Level) X(potion_Recovery) X(potion_Healing) \
    X(potion_Attack) X(potion_OriginalRecovery) X(potion_OriginalHealing) \
    X(potion_OriginalAttack) X(potionStuffCount) X(potionCostCount) X(potionCostCountHealing) \
    X(potionCostCountRecovery) X(potion_RecoveryLevel) X(potion_AttackLevel) \
    X(potion_HealingLevel) X(fishLevel) X(fishBait) X(fishExp) X(fishLength) X(fishUser) \
    X(racingLevel) X(racingExp) X(racingTicket) X(farm_Water) X(farm_Manure) X(farm_Pesticide) \
    X(farm_Growth) X(farm_CurrentTime) X(farm_CurrentSeedType) X(farm_CurrentState) X(seeds) \
    X(plants) X(carriage_ProgressCheck) X(carriage_ProgressCount) X(carriage_Level) \
    X(carriage_Count) X(carriage_TradeCount) X(port_ProgressCheck) X(port_ProgressCount) \
    X(port_Level) X(port_Count) X(port_TradeCount) X(mine_ProgressCheck) X(mine_progressCount) \
    X(mine_EventCount) X(mine_Level) X(mine_Count) X(mine_Tool) X(mine_Powder) X(gems) X(wood) \
    X(leather) X(buyItems) X(dogLevel) X(laraLevel) X(laraSalaryCount) X(npcLevel) \
    X(npcCurrentExp) X(npcCurrentGold) X(buildingHouseCount) X(buildingShop) X(buildingHouse) \
    X(hexagonActiveCheck) X(hexagonHomeIndex) X(hexagonAttackSoldier) X(hexagonStandingSoldier) \
    X(hexagonStuff) X(hexagonCheck)
// clang-format on

using RecordType = PlayerData;
using LiveType = PlayerState;

// Each entry holds the member's name, a pointer to it in PlayerData and the length of the live
// array of that name, or 0 for a scalar: eventCheck gets 3. A listed name absent from either
// struct fails to compile.
const RecordMember<PlayerData> kMembers[] = {VRPG_PLAYER_DATA_MEMBERS(VRPG_RECORD_LAYOUT_ENTRY)};
// This counts the list, not the struct, so a new field has to be added to both structs, the list
// and this number.
static_assert(std::size(kMembers) == 121);

const RecordLayout<PlayerData> kLayout{"PlayerData", kMembers};

}  // namespace

const RecordLayout<PlayerData>& PlayerDataLayout() { return kLayout; }

// The macro body refers to record and live by name, so both must keep those names.
PlayerData MakePlayerData(const PlayerState& live) {
    PlayerData record;
    VRPG_PLAYER_DATA_MEMBERS(VRPG_RECORD_FROM_LIVE)
    return record;
}

// If eventCheck holds two elements, live entries 0 and 1 are replaced, entry 2 stays and a warning
// is logged. A longer array is cut to the live length without one. A null text empties the live
// string.
void CopyPlayerData(const PlayerData& record, PlayerState& live) {
    VRPG_PLAYER_DATA_MEMBERS(VRPG_RECORD_TO_LIVE)
}

}  // namespace vrpg
