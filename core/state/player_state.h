#pragma once
// The live player state: everything the game remembers about the player between runs.
// Every field is saved. Arrays keep their length for the whole run (parallel arrays share
// an index); flags are ints holding 0 or 1. The values here are those before any load or
// first run; the first-run values come from ApplyFirstRunDefaults.
#include <array>
#include <string>

#include "engine/app/app_settings.h"

namespace vrpg {

struct PlayerState {
    bool operator==(const PlayerState&) const = default;

    // ---- Hero, names and equipment ----
    // Hero's name, entered on the title screen; shown in ranked lists and as a fish record holder.
    std::string playerName;
    // The dog's name (title screen).
    std::string dogName;
    // The village's name (title screen; loading scene).
    std::string villageName;
    // Hero level 1..45; row currentLevel - 1 of PlayerDataList; the stage HUD raises it by 1 and
    // sets currentExp to 0 when currentExp reaches that row's MaxExp while the level is 44 or
    // less.
    int currentLevel = 0;
    // Hero HP in stages.
    int currentHp = 0;
    // Hero exp toward the next level.
    int currentExp = 0;
    // Gold; village screens change it through MoneyUIAnimation::MoneyCalculation.
    int currentGold = 0;
    // Spirit exp, the second currency; village screens change it through
    // MoneyUIAnimation::ExpCalculation.
    int currentSpiritExp = 0;
    // Weight carried in the current stage, set to 0 at stage start, tested against the carry
    // limit.
    int currentWeight = 0;
    // Worn weapon kind: 0 sword, 1 axe, 2 mace.
    int currentWeaponType = 0;
    // Worn weapon grade, a row of WeaponDataList.
    int currentWeaponIndex = 0;
    // Worn shield grade, a row of ShieldDataList.
    int currentShieldIndex = 0;
    // Attack value of the worn weapon.
    int currentWeaponAttack = 0;
    // Critical value of the worn weapon.
    int currentCriticalAmount = 0;
    // Share of damage the worn shield takes off while guarding.
    float currentShieldDefence = 0;
    // Special-gauge gain of the worn shield while guarding.
    float currentSkillPoint = 0;
    // Language code: 1 Korean, 2 English, 3 Japanese.
    int selectLanguage = 0;

    // ---- Event clock, ads and venture gains ----
    // Seconds of the village event clock, 0..100.
    float eventTime = 0;
    // Ad cool-down seconds, counted up to 900 while online.
    float adsCountTime = 0;
    // Ad tier 1..3: reward boxes granted by the next watched ad.
    int adsLevel = 0;
    // Reward boxes held.
    int adsBoxAmount = 0;
    // Goods cycle 0..8 of carriage and port gains.
    int eventGoodsCount = 0;
    // Shop item (index of buyItems) given by the next item gain, 0..19.
    int eventItemCount = 0;
    // Seed kind given by the next seed gain, 0..18.
    int eventSeedCount = 0;
    // Gem kind given by the next gem gain, 0..9.
    int eventGemCount = 0;
    // 0 during the opening phase; set to 1 when the first construction completes.
    int gameOpeningCheck = 0;
    // 0 until the names are entered on the title screen, then 1.
    int gameInfoCheck = 0;
    // The event clock's one-shot marks for 30, 60 and 90 s.
    std::array<int, 3> eventCheck{};
    // Goods kind 0..5 traded in the haggling trip.
    int BusinessSelectGoodsCount = 0;

    // ---- Castle and quest ----
    // 100-second cycles counted toward the castle raid alarm, 0..11.
    int castleBattleCount = 0;
    // Castle level; row castleLevel - 1 of CastleDataList.
    int castleLevel = 0;
    // Boss index of the next castle defence.
    int castleSelectMonster = 0;
    // Castle HP.
    int castleCurrentHp = 0;
    // 1 while a quest is accepted on the quest board.
    int quest_ProgressCheck = 0;
    // Current quest, a row of QuestDataList.
    int quest_SelectNumber = 0;
    // Quest progress counter.
    int quest_ProcessCount = 0;
    // 1: the loading scene loads the village; otherwise it loads the current quest's stage.
    int quest_goVillageCheck = 0;

    // ---- The hero's facilities ----
    // Restaurant level from 0; row cookingLevel of CookingNameList gives food time and carry
    // limit.
    int cookingLevel = 0;
    // Worn outfit (armour index), a row of SmithyNameList, 0..10.
    int smithy_SelectArmor = 0;
    // Number of outfits listed in the smithy.
    int smithy_OpenCount = 0;
    // 1 for each outfit owned.
    std::array<int, 11> smithy_BuyCheck{};
    // Magicmon taken into stages: 0 none, k means magicmon k - 1.
    int magicmon_SelectNumber = 0;
    // Cost tier counter of magicmon food.
    int magicmon_CostCounter = 0;
    // Saved only; nothing reads it.
    int magicmon_ItemNumber = 0;
    // Counts food made; saved only, nothing reads it.
    int magicmon_ItemCounter = 0;
    // Magicmon food held, at most 99.
    int magicmon_GrowthItem = 0;
    // 1 for each magicmon owned.
    std::array<int, 8> magicmon_BuyCheck{};
    // Level of each magicmon; row level - 1 of MagicmonDataList.
    std::array<int, 8> magicmon_Level{};
    // Exp each magicmon has gathered toward its next level.
    std::array<int, 8> magicmon_MaxExp{};
    // MP of each magicmon.
    std::array<int, 8> magicmon_CurrentMp{};
    // Number of skill classes open to the special-attack shuffle.
    int skill_studyCount = 0;
    // Level of each training skill class; also its TrainingNameList row.
    std::array<int, 7> skill_class{};
    // Golem taken into stages: 0 none, k means golem k - 1.
    int golem_SelectNumber = 0;
    // 1 for each golem made.
    std::array<int, 5> golem_buyCheck{};
    // Level of each golem; row level - 1 of GolemDataList.
    std::array<int, 5> golem_Level{};
    // Recovery potion uses left in the current stage.
    int potion_Recovery = 0;
    // Healing potion uses left in the current stage.
    int potion_Healing = 0;
    // Attack potion uses left in the current stage.
    int potion_Attack = 0;
    // Stocked recovery potions.
    int potion_OriginalRecovery = 0;
    // Stocked healing potions.
    int potion_OriginalHealing = 0;
    // Stocked attack potions.
    int potion_OriginalAttack = 0;
    // PotionDataList row whose materials the next potion making uses.
    int potionStuffCount = 0;
    // Cost tier counter of attack potion upgrades.
    int potionCostCount = 0;
    // Cost tier counter of healing potion upgrades.
    int potionCostCountHealing = 0;
    // Cost tier counter of recovery potion upgrades.
    int potionCostCountRecovery = 0;
    // Potion slot levels (recovery).
    std::array<int, 3> potion_RecoveryLevel{};
    // Potion slot levels (attack).
    std::array<int, 3> potion_AttackLevel{};
    // Potion slot levels (healing).
    std::array<int, 5> potion_HealingLevel{};

    // ---- Fishing, race and farm ----
    // Fishing level.
    int fishLevel = 0;
    // Bait (third HUD counter, MoneyUIAnimation::BaitCalculation).
    int fishBait = 0;
    // Fishing exp.
    int fishExp = 0;
    // Best length of each fish kind, a whole number written as text.
    std::array<std::string, 23> fishLength{};
    // Holder's name of each fish record.
    std::array<std::string, 23> fishUser{};
    // Race level.
    int racingLevel = 0;
    // Race exp.
    int racingExp = 0;
    // Race tickets.
    int racingTicket = 0;
    // Farm item: water.
    int farm_Water = 0;
    // Farm item: manure.
    int farm_Manure = 0;
    // Farm item: pesticide.
    int farm_Pesticide = 0;
    // Farm item: growth.
    int farm_Growth = 0;
    // Progress time of each crop plot, copied from the crop plots every frame by the farm screen's
    // component.
    std::array<float, 12> farm_CurrentTime{};
    // Seed kind of each crop plot.
    std::array<int, 12> farm_CurrentSeedType{};
    // Crop state of each plot.
    std::array<int, 12> farm_CurrentState{};
    // Seed stock by kind (a row of PlantNameList).
    std::array<int, 19> seeds{};
    // Crop stock by kind.
    std::array<int, 19> plants{};

    // ---- Ventures and materials ----
    // 1 while a carriage venture runs.
    int carriage_ProgressCheck = 0;
    // Steps done by the running carriage venture.
    int carriage_ProgressCount = 0;
    // Carriage level, 1..10.
    int carriage_Level = 0;
    // Carriage ventures toward the next level, 0..2 (every third raises the level while it is 9 or
    // less).
    int carriage_Count = 0;
    // Trade cycle index of the carriage, 0..18.
    int carriage_TradeCount = 0;
    // 1 while a port venture runs.
    int port_ProgressCheck = 0;
    // Steps done by the running port venture.
    int port_ProgressCount = 0;
    // Port level, 1..10.
    int port_Level = 0;
    // Port ventures toward the next level, 0..2.
    int port_Count = 0;
    // Trade cycle index of the port, 0..18.
    int port_TradeCount = 0;
    // 1 while a mine venture runs.
    int mine_ProgressCheck = 0;
    // Steps done by the running mine venture.
    int mine_progressCount = 0;
    // Gem kind given by the next mine gain, wraps at the length of gems.
    int mine_EventCount = 0;
    // Mine level, 1..10.
    int mine_Level = 0;
    // Mine ventures toward the next level, 0..2.
    int mine_Count = 0;
    // Tools (a material).
    int mine_Tool = 0;
    // Powder (a material).
    int mine_Powder = 0;
    // Gem stock by kind (a row of GemNameList).
    std::array<int, 10> gems{};
    // Wood.
    int wood = 0;
    // Leather.
    int leather = 0;
    // Stock of each shop item (a row of ItemNameList), the carried goods the shop keeper sells.
    std::array<int, 41> buyItems{};

    // ---- Villagers and buildings ----
    // Dog level.
    int dogLevel = 0;
    // Shop keeper's level; row laraLevel of LaraDataList.
    int laraLevel = 0;
    // Finished customer visits counted toward the shop keeper's salary.
    int laraSalaryCount = 0;
    // Level of each villager by npc id; row level - 1 of NpcDataList.
    std::array<int, 27> npcLevel{};
    // Exp of each villager.
    std::array<int, 27> npcCurrentExp{};
    // Purse of each villager.
    std::array<int, 27> npcCurrentGold{};
    // Houses built, 0..12 (capped at the length of buildingHouse).
    int buildingHouseCount = 0;
    // 1 for each shop built.
    std::array<int, 13> buildingShop{};
    // 1 for each house built.
    std::array<int, 12> buildingHouse{};

    // ---- Ranked-mode values kept in the player record ----
    // 1 once the player has entered the ranked mode from the village board.
    int hexagonActiveCheck = 0;
    // Saved only; nothing reads it.
    int hexagonHomeIndex = 0;
    // Saved only; nothing reads it.
    int hexagonAttackSoldier = 0;
    // Saved only; nothing reads it.
    int hexagonStandingSoldier = 0;
    // Saved only; nothing reads it.
    int hexagonStuff = 0;
    // Saved only; nothing reads it.
    std::array<int, 150> hexagonCheck{};
};

// The language code the first run picks: 1 Korean, 3 Japanese, 2 for every other language.
int LanguageCodeFor(SystemLanguage language);

// Every field to its first-run value, over every array's full length.
void ApplyFirstRunDefaults(PlayerState& player, SystemLanguage systemLanguage);

}  // namespace vrpg
