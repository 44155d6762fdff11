/*
 * Puts the live player state into the condition of a new game and picks its language code. Each
 * field is assigned, so the result depends on the system language alone and not on what the state
 * held before. Arrays are first filled with one value, then the few entries owned from the start
 * are set on top.
 */
#include "core/state/player_state.h"

#include <algorithm>

namespace vrpg {

// English has no case of its own; it shares the default with the languages that have no code here.
int LanguageCodeFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean:
            return 1;
        case SystemLanguage::Japanese:
            return 3;
        default:
            return 2;
    }
}

namespace {
// Best fish lengths a new game starts with, one per fish kind.
constexpr std::array<const char*, 23> kFirstRunFishLengths = {
    "56",  "80",  "48",  "144", "24",  "96", "120", "48",  "120", "160", "80", "120",
    "120", "144", "120", "120", "240", "96", "240", "320", "400", "240", "480"};
}  // namespace

// A field added to PlayerState needs a line here too, or it would carry its old value into the new
// game.
void ApplyFirstRunDefaults(PlayerState& p, SystemLanguage systemLanguage) {
    p.playerName = "Cevin";
    p.dogName = "Dog";
    p.villageName = "Village";
    // Levels read as row level - 1 start at 1, which gives row 0; a 0 would point before the
    // table.
    p.currentLevel = 1;
    p.currentHp = 850;
    p.currentExp = 0;
    p.currentGold = 500;
    p.currentSpiritExp = 0;
    p.currentWeight = 0;
    p.currentWeaponType = 0;
    p.currentWeaponIndex = 10;
    p.currentShieldIndex = 13;
    p.currentWeaponAttack = 5;
    p.currentCriticalAmount = 5;
    p.currentShieldDefence = 0.55f;
    p.currentSkillPoint = 0.02f;

    p.eventTime = 0;
    // The cool-down counts up to 900, so a new game has 400 seconds left to wait.
    p.adsCountTime = 500;
    p.adsLevel = 1;
    p.adsBoxAmount = 3;
    p.eventGoodsCount = 0;
    p.eventItemCount = 0;
    p.eventSeedCount = 0;
    p.eventGemCount = 0;
    p.gameOpeningCheck = 0;
    p.gameInfoCheck = 0;
    p.eventCheck.fill(0);
    p.BusinessSelectGoodsCount = 0;

    p.castleBattleCount = 0;
    p.castleLevel = 1;
    p.castleSelectMonster = 0;
    p.castleCurrentHp = 500;
    p.quest_ProgressCheck = 0;
    p.quest_SelectNumber = 0;
    p.quest_ProcessCount = 0;
    p.quest_goVillageCheck = 0;

    // Unlike the hero's level, this one is used directly as a row, so 0 is the first row.
    p.cookingLevel = 0;
    p.smithy_SelectArmor = 0;
    // Two outfits are listed though only outfit 0 is owned at the start.
    p.smithy_OpenCount = 2;
    p.smithy_BuyCheck.fill(0);
    p.magicmon_SelectNumber = 0;
    p.magicmon_CostCounter = 0;
    p.magicmon_ItemNumber = 0;
    p.magicmon_ItemCounter = 0;
    p.magicmon_GrowthItem = 0;
    p.magicmon_BuyCheck.fill(0);
    // Magicmons not yet owned get level 1 as well, so their row is valid before they are bought.
    p.magicmon_Level.fill(1);
    p.magicmon_MaxExp.fill(0);
    p.magicmon_CurrentMp.fill(35);
    p.skill_studyCount = 1;
    p.skill_class.fill(0);
    p.golem_SelectNumber = 0;
    p.golem_buyCheck.fill(0);
    p.golem_Level.fill(1);
    p.potion_Recovery = 0;
    p.potion_Healing = 0;
    p.potion_Attack = 0;
    p.potion_OriginalRecovery = 0;
    p.potion_OriginalHealing = 0;
    p.potion_OriginalAttack = 0;
    p.potionStuffCount = 0;
    p.potionCostCount = 0;
    p.potionCostCountHealing = 0;
    p.potionCostCountRecovery = 0;
    p.potion_RecoveryLevel.fill(1);
    p.potion_AttackLevel.fill(1);
    p.potion_HealingLevel.fill(1);

    p.fishLevel = 1;
    p.fishBait = 10;
    p.fishExp = 0;
    // The table sets how many entries are written, and std::copy does not check the target, so
    // fishLength must have at least 23.
    std::copy(kFirstRunFishLengths.begin(), kFirstRunFishLengths.end(), p.fishLength.begin());
    // Gives the record holders the names "Guest0" to "Guest22".
    for (size_t i = 0; i < p.fishUser.size(); ++i) p.fishUser[i] = "Guest" + std::to_string(i);
    p.racingLevel = 1;
    p.racingExp = 0;
    p.racingTicket = 5;
    p.farm_Water = 20;
    p.farm_Manure = 20;
    p.farm_Pesticide = 20;
    p.farm_Growth = 20;
    p.farm_CurrentTime.fill(0);
    p.farm_CurrentSeedType.fill(0);
    p.farm_CurrentState.fill(0);
    p.seeds.fill(0);
    p.plants.fill(0);

    p.carriage_ProgressCheck = 0;
    p.carriage_ProgressCount = 0;
    p.carriage_Level = 1;
    p.carriage_Count = 0;
    p.carriage_TradeCount = 0;
    p.port_ProgressCheck = 0;
    p.port_ProgressCount = 0;
    p.port_Level = 1;
    p.port_Count = 0;
    p.port_TradeCount = 0;
    p.mine_ProgressCheck = 0;
    p.mine_progressCount = 0;
    p.mine_EventCount = 0;
    p.mine_Level = 1;
    p.mine_Count = 0;
    p.mine_Tool = 50;
    p.mine_Powder = 30;
    p.gems.fill(0);
    p.wood = 50;
    p.leather = 0;
    p.buyItems.fill(0);

    p.dogLevel = 1;
    p.laraLevel = 1;
    p.laraSalaryCount = 2;
    p.npcLevel.fill(1);
    p.npcCurrentExp.fill(0);
    p.npcCurrentGold.fill(1000);
    p.buildingHouseCount = 0;
    p.buildingShop.fill(0);
    p.buildingHouse.fill(0);

    p.hexagonActiveCheck = 0;
    p.hexagonHomeIndex = 0;
    p.hexagonAttackSoldier = 500;
    p.hexagonStandingSoldier = 2000;
    p.hexagonStuff = 2000;
    p.hexagonCheck.fill(0);

    // What a new game owns from the start: the first outfit, the first skill class, five
    // seed kinds and five shop items.
    p.smithy_BuyCheck[0] = 1;
    // These entries must be set after the fills above, which would put them back to 0. One class
    // at level 1 goes with the skill_studyCount of 1.
    p.skill_class[0] = 1;
    // Indices 0 to 4 get one piece each; the other seed kinds and shop items stay at 0.
    for (int i = 0; i < 5; ++i) {
        p.seeds[size_t(i)] = 1;
        p.buyItems[size_t(i)] = 1;
    }

    p.selectLanguage = LanguageCodeFor(systemLanguage);
}

}  // namespace vrpg
