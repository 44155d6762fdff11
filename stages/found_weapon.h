#pragma once
// The found-weapon window's numbers: the grade a find rolls for the hero's level and the
// comparison texts of the equipped value against the found one.
#include <string>

#include "engine/core/random.h"

namespace vrpg {

struct EquipmentGrade {
    int weaponIndex = 0;  // row of WeaponDataList, 0..8
    int shieldIndex = 0;  // row of ShieldDataList, 0..12
};

// Weapon grade by five-level bands (5 or less: 0 ... 41 and up: 8); the shield grade is drawn
// within the band's range (0-2, 3-5, 6-8, 9-11, 11-12). One random draw.
EquipmentGrade RollEquipmentGrade(RandomStream& random, int heroLevel);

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
