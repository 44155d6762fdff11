/*
 * Declares the weapon, shield, outfit and training tables as column lists that become row structs
 * and header checks. The type given to C sets the member's type, and TableColumn accepts only int,
 * float and std::string members, so a column of another type does not compile. Fields are
 * value-initialized, so the default row that stands in for an absent one reads as zeros and empty
 * strings.
 */
#pragma once
// Equipment tables: weapon and shield grades, outfits and training classes.
#include <string>

#include "core/tables/data_table.h"

namespace vrpg {

// The names are not in one regular order: the three Kor names come first, then Eng and Jap in
// pairs per weapon. Sorting them here would put the list out of step with the file's header.
#define VRPG_WEAPON_DATA_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(float, MinAttack)                  \
    C(float, MaxAttack)                  \
    C(int, MinCritical)                  \
    C(int, MaxCritical)                  \
    C(int, MinPrice)                     \
    C(int, MaxPrice)                     \
    C(std::string, SwordNameKor)         \
    C(std::string, AxeNameKor)           \
    C(std::string, MaceNameKor)          \
    C(std::string, SwordNameEng)         \
    C(std::string, SwordNameJap)         \
    C(std::string, AxeNameEng)           \
    C(std::string, AxeNameJap)           \
    C(std::string, MaceNameEng)          \
    C(std::string, MaceNameJap)
VRPG_DATA_TABLE(WeaponDataList, VRPG_WEAPON_DATA_LIST_COLUMNS);

// Differs from the weapon row in more than names: the second Min and Max pair is float here, where
// the critical pair is int, and there is one name per language.
#define VRPG_SHIELD_DATA_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(float, MinDefence)                 \
    C(float, MaxDefence)                 \
    C(float, MinSkillPoint)              \
    C(float, MaxSkillPoint)              \
    C(int, MinPrice)                     \
    C(int, MaxPrice)                     \
    C(std::string, ShieldNameKor)        \
    C(std::string, ShieldNameEng)        \
    C(std::string, ShieldNameJap)
VRPG_DATA_TABLE(ShieldDataList, VRPG_SHIELD_DATA_LIST_COLUMNS);

// The Kor texts stand among the numbers while Eng and Jap close the row. Two Gem and two Plant
// columns share a single GAmount and a single PAmount.
#define VRPG_SMITHY_NAME_LIST_COLUMNS(C) \
    C(int, Index)                        \
    C(std::string, ArmorNameKor)         \
    C(float, Attack)                     \
    C(float, Defence)                    \
    C(float, SkillPoint)                 \
    C(float, Avalue)                     \
    C(float, Dvalue)                     \
    C(float, Svalue)                     \
    C(std::string, Specialty01Kor)       \
    C(std::string, Specialty02Kor)       \
    C(int, Cost)                         \
    C(int, Leather)                      \
    C(int, Gem01)                        \
    C(int, Gem02)                        \
    C(int, Plant01)                      \
    C(int, Plant02)                      \
    C(int, GAmount)                      \
    C(int, PAmount)                      \
    C(std::string, ArmorNameEng)         \
    C(std::string, ArmorNameJap)         \
    C(std::string, Specialty01Eng)       \
    C(std::string, Specialty01Jap)       \
    C(std::string, Specialty02Eng)       \
    C(std::string, Specialty02Jap)
VRPG_DATA_TABLE(SmithyNameList, VRPG_SMITHY_NAME_LIST_COLUMNS);

// A skill level from 0 to 5 is the row position itself; SkillClass is an ordinary value and is not
// searched.
#define VRPG_TRAINING_NAME_LIST_COLUMNS(C) \
    C(int, Index)                          \
    C(int, SkillClass)                     \
    C(std::string, ClassNameKor)           \
    C(float, PlusAttack)                   \
    C(int, Cost)                           \
    C(int, Exp)                            \
    C(std::string, ClassNameEng)           \
    C(std::string, ClassNameJap)
VRPG_DATA_TABLE(TrainingNameList, VRPG_TRAINING_NAME_LIST_COLUMNS);

}  // namespace vrpg
