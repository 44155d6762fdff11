/*
 * Declares eight tables as column lists, each handed to VRPG_DATA_TABLE together with the table's
 * name. FillTable in table_loader.h compares a CSV header with the table's columns by name and by
 * position, so renaming, adding or moving an entry here needs the same change in that table's CSV
 * file. The getters of TextLookup pick one of a row's language texts by language code, and they
 * find the row by its position in the sheet, not by its Index value.
 */
#pragma once
// Name tables: names of things by kind, some with the kind's prices.
#include <string>

#include "core/tables/data_table.h"

namespace vrpg {

#define VRPG_ENEMY_NAME_LIST_COLUMNS(C) \
    C(int, Index)                       \
    C(std::string, EnemyNameKor)        \
    C(std::string, EnemyNameEng)        \
    C(std::string, EnemyNameJap)
VRPG_DATA_TABLE(EnemyNameList, VRPG_ENEMY_NAME_LIST_COLUMNS);

// The Korean text is in the plain Name column; GetGemName returns it for language code 1.
#define VRPG_GEM_NAME_LIST_COLUMNS(C) \
    C(int, Index)                     \
    C(std::string, Name)              \
    C(std::string, NameEng)           \
    C(std::string, NameJap)
VRPG_DATA_TABLE(GemNameList, VRPG_GEM_NAME_LIST_COLUMNS);

// One row holds a seed and its plant, so GetSeedName(3) and GetPlantName(3) read the same row.
// After the Korean pair come both other seed names, then both other plant names, and the CSV
// header must keep that order.
#define VRPG_PLANT_NAME_LIST_COLUMNS(C) \
    C(int, Index)                       \
    C(std::string, SeedNameKor)         \
    C(std::string, PlantNameKor)        \
    C(std::string, SeedNameEng)         \
    C(std::string, SeedNameJap)         \
    C(std::string, PlantNameEng)        \
    C(std::string, PlantNameJap)
VRPG_DATA_TABLE(PlantNameList, VRPG_PLANT_NAME_LIST_COLUMNS);

// The int columns need whole numbers: an empty cell or one such as 2.5 fails the load instead of
// counting as 0.
#define VRPG_ITEM_NAME_LIST_COLUMNS(C) \
    C(int, Index)                      \
    C(std::string, ItemNameKor)        \
    C(int, MinMoney)                   \
    C(int, MaxMoney)                   \
    C(int, Weight)                     \
    C(std::string, ItemNameEng)        \
    C(std::string, ItemNameJap)
VRPG_DATA_TABLE(ItemNameList, VRPG_ITEM_NAME_LIST_COLUMNS);

#define VRPG_FISH_NAME_LIST_COLUMNS(C) \
    C(int, Index)                      \
    C(std::string, FishNameKor)        \
    C(int, Scarcity)                   \
    C(int, MaxLength)                  \
    C(int, MaxMoney)                   \
    C(int, PlusMoney)                  \
    C(std::string, FishNameEng)        \
    C(std::string, FishNameJap)
VRPG_DATA_TABLE(FishNameList, VRPG_FISH_NAME_LIST_COLUMNS);

#define VRPG_NPC_NAME_LIST_COLUMNS(C) \
    C(int, Index)                     \
    C(std::string, NpcNameKor)        \
    C(std::string, NpcNameEng)        \
    C(std::string, NpcNameJap)
VRPG_DATA_TABLE(NpcNameList, VRPG_NPC_NAME_LIST_COLUMNS);

#define VRPG_HAXAGON_NAME_LIST_COLUMNS(C) \
    C(int, Index)                         \
    C(std::string, AreaNameKor)           \
    C(int, Product)                       \
    C(std::string, AreaNameEng)           \
    C(std::string, AreaNameJap)
VRPG_DATA_TABLE(HaxagonNameList, VRPG_HAXAGON_NAME_LIST_COLUMNS);

#define VRPG_HAXAGON_CLASS_DATA_LIST_COLUMNS(C) \
    C(int, Index)                               \
    C(std::string, classNameKor)                \
    C(int, classLevel)                          \
    C(int, taxMin)                              \
    C(int, taxMax)                              \
    C(std::string, classNameEng)                \
    C(std::string, classNameJap)
VRPG_DATA_TABLE(HaxagonClassDataList, VRPG_HAXAGON_CLASS_DATA_LIST_COLUMNS);

}  // namespace vrpg
