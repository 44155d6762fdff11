/*
 * Declares the balance tables, whose rows are picked by a level or a count. A Level column is data
 * like any other: Row() does not search it, so a row's place in the file decides which level it
 * serves. The offset between level and position differs from table to table, and the least row
 * counts are kept in AddressedRowCounts, which has to follow when a level range grows.
 */
#pragma once
// Level and balance tables: rows addressed by a level or a count.
#include <string>

#include "core/tables/data_table.h"

namespace vrpg {

// Levels 1 to 45 fit in 45 rows, so a level sits at its number minus one: level 45 is Row(44).
// With exactly 45 rows, Row(45) logs an error and yields a row whose MaxHp and MaxExp are 0.
#define VRPG_PLAYER_DATA_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(int, Level)                        \
    C(int, MaxExp)                       \
    C(int, MaxHp)                        \
    C(int, BaseAttack)
VRPG_DATA_TABLE(PlayerDataList, VRPG_PLAYER_DATA_LIST_COLUMNS);

// Enemy levels run two past the hero's, 45 + 2 = 47 rows, so a higher hero limit means more rows
// here too. NomalDamage and StunDamag are header texts as well as members; changing one means
// changing the CSV with it.
#define VRPG_ENEMY_DATA_LIST_COLUMNS(C) \
    C(int, Index)                       \
    C(int, Level)                       \
    C(int, NomalDamage)                 \
    C(int, MaxHp)                       \
    C(float, StunTime)                  \
    C(int, StunDamag)
VRPG_DATA_TABLE(EnemyDataList, VRPG_ENEMY_DATA_LIST_COLUMNS);

#define VRPG_NPC_DATA_LIST_COLUMNS(C) \
    C(int, Index)                     \
    C(int, Level)                     \
    C(int, MaxExp)                    \
    C(int, LimitMoney)                \
    C(int, MaxMoney)
VRPG_DATA_TABLE(NpcDataList, VRPG_NPC_DATA_LIST_COLUMNS);

// Row 0 is carried but not read, so the level is the position: level 20 is Row(20), and 21 rows
// are needed for 20 levels.
#define VRPG_LARA_DATA_LIST_COLUMNS(C) \
    C(int, Index)                      \
    C(int, Level)                      \
    C(int, Salary)                     \
    C(int, Cost)                       \
    C(int, UseExp)
VRPG_DATA_TABLE(LaraDataList, VRPG_LARA_DATA_LIST_COLUMNS);

// Five pairs of stuff columns share the one pair of amounts at the end. MaxHp is float here,
// unlike the int MaxHp of the player and enemy rows.
#define VRPG_GOLEM_DATA_LIST_COLUMNS(C) \
    C(int, Index)                       \
    C(int, Level)                       \
    C(float, MinAttack)                 \
    C(float, MaxAttack)                 \
    C(float, MaxHp)                     \
    C(int, Cost)                        \
    C(int, Exp)                         \
    C(int, TreeStuff01)                 \
    C(int, TreeStuff02)                 \
    C(int, FireSStuff01)                \
    C(int, FireStuff02)                 \
    C(int, StoneStuff01)                \
    C(int, StoneStuff02)                \
    C(int, IceStuff01)                  \
    C(int, IceStuff02)                  \
    C(int, IronStuff01)                 \
    C(int, IronStuff02)                 \
    C(int, StuffAmount01)               \
    C(int, StuffAmount02)
VRPG_DATA_TABLE(GolemDataList, VRPG_GOLEM_DATA_LIST_COLUMNS);

#define VRPG_MAGICMON_DATA_LIST_COLUMNS(C) \
    C(int, Index)                          \
    C(int, Level)                          \
    C(int, Exp)                            \
    C(float, MinAttack)                    \
    C(float, MaxAttack)
VRPG_DATA_TABLE(MagicmonDataList, VRPG_MAGICMON_DATA_LIST_COLUMNS);

// Member names are case-sensitive, so plantNameIndex keeps its small first letter beside
// GemNameIndex.
#define VRPG_CASTLE_DATA_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(int, Level)                        \
    C(int, CastleMaxHp)                  \
    C(int, Cost)                         \
    C(int, Wood)                         \
    C(int, Leather)                      \
    C(int, Powder)                       \
    C(int, plantNameIndex)               \
    C(int, GemNameIndex)                 \
    C(int, PlantAmount)                  \
    C(int, GemAmount)                    \
    C(int, MendingCost)                  \
    C(int, MendingWood)                  \
    C(int, MendingTool)
VRPG_DATA_TABLE(CastleDataList, VRPG_CASTLE_DATA_LIST_COLUMNS);

// Rows are addressed in two ways, by slot levels 1 to 10 and by material rows 0 to 8. A row
// inserted in the middle therefore shifts both the potion values and the materials.
#define VRPG_POTION_DATA_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(int, RecoveryUsage)                \
    C(float, RecoveryPercent)            \
    C(float, RecoveryTime)               \
    C(int, AttackUsage)                  \
    C(float, AttackPower)                \
    C(float, AttackTime)                 \
    C(int, HealingUsage)                 \
    C(float, HealingPercent)             \
    C(int, ReStuff01)                    \
    C(int, ReStuff02)                    \
    C(int, HeStuff01)                    \
    C(int, HeStuff02)                    \
    C(int, AtStuff01)                    \
    C(int, AtStuff02)
VRPG_DATA_TABLE(PotionDataList, VRPG_POTION_DATA_LIST_COLUMNS);

// Levels start at 0, so no offset applies. The row after the current one is read too: level 19
// needs Row(20), hence 21 rows. Stuff01 to Stuff04 pair with StuffAmount01 to StuffAmount04.
#define VRPG_COOKING_NAME_LIST_COLUMNS(C) \
    C(int, Index)                         \
    C(int, Level)                         \
    C(std::string, CookingNameKor)        \
    C(int, StayTime)                      \
    C(int, MaxWeight)                     \
    C(int, Cost)                          \
    C(int, Stuff01)                       \
    C(int, Stuff02)                       \
    C(int, Stuff03)                       \
    C(int, Stuff04)                       \
    C(int, StuffAmount01)                 \
    C(int, StuffAmount02)                 \
    C(int, StuffAmount03)                 \
    C(int, StuffAmount04)                 \
    C(std::string, CookingNameEng)        \
    C(std::string, CookingNameJap)
VRPG_DATA_TABLE(CookingNameList, VRPG_COOKING_NAME_LIST_COLUMNS);

// Two lists side by side: shop sites 0 to 12 and house counts 0 to 11 each address rows by their
// own number. The longer one sets the minimum of 13 rows.
#define VRPG_BUILDING_STUFF_DATA_LIST_COLUMNS(C) \
    C(int, Index)                                \
    C(int, ShopCost)                             \
    C(int, ShopWood)                             \
    C(int, ShopTool)                             \
    C(int, HouseCost)                            \
    C(int, HouseWood)                            \
    C(int, HouseTool)
VRPG_DATA_TABLE(BuildingStuffDataList, VRPG_BUILDING_STUFF_DATA_LIST_COLUMNS);

}  // namespace vrpg
