#pragma once
// The found-weapon window's numbers: the grade a find rolls for the hero's level and the
// comparison texts of the equipped value against the found one.
#include <string>

#include "core/tables/equipment_tables.h"
#include "engine/core/random.h"

namespace vrpg {

struct EquipmentGrade {
    int weaponIndex = 0;  // row of WeaponDataList, 0..8
    int shieldIndex = 0;  // row of ShieldDataList, 0..12
};

// Weapon grade by five-level bands (5 or less: 0 ... 41 and up: 8); the shield grade is drawn
// within the band's range (0-2, 3-5, 6-8, 9-11, 11-12). One random draw.
EquipmentGrade RollEquipmentGrade(RandomStream& random, int heroLevel);

struct FoundWeaponValues {
    int attack = 0;
    int critical = 0;
    int price = 0;
};
// Attack a random real from MinAttack x B to MaxAttack x B, cut; critical and price random
// integers within the row's ranges, both ends included. Three draws in that order.
FoundWeaponValues RollWeaponValues(RandomStream& random, const WeaponDataList::Param& row, int baseAttack);

struct FoundShieldValues {
    float defence = 0;
    float skillPoint = 0;
    int price = 0;
};
// Defence and skill point random reals within the row's ranges, cut to hundredths, the
// defence capped at 1 (a guard never takes off more than the whole hit); then the price.
FoundShieldValues RollShieldValues(RandomStream& random, const ShieldDataList::Param& row);

// x 100, truncated, / 100: the shield values are offered in steps of 0.01.
float CutToHundredths(float value);

// "<equipped>  >>  <color=#...>" + "<found></color>", green when the found value is higher,
// red when lower, white when equal.
std::string CompareWeaponAttack(int equipped, int found);
// The critical amount shown doubled, as a percentage.
std::string CompareCritical(int equipped, int found);
// The guard share x 100 as a percentage.
std::string CompareShieldDefence(float equipped, float found);
// The special-gauge gain x 1000, written like a percentage.
std::string CompareSkillPoint(float equipped, float found);

// A real in the general number format: at most 7 significant digits, no trailing zeros,
// whatever the locale.
std::string GeneralNumber(float value);

}  // namespace vrpg
