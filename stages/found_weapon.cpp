/*
 * Rolls what a found weapon or shield is worth and writes the rich-text lines that set it against
 * the equipped one. A grade roll turns the hero's level into table rows; the caller looks a row up
 * and passes it to the matching value roll, whose results go to the comparison functions. Nothing
 * is kept between calls, but the order and number of draws decide what the shared random stream
 * yields next.
 */
#include "stages/found_weapon.h"

#include <charconv>

#include "engine/math/mathf.h"

namespace vrpg {
namespace {

struct GradeBand {
    int highestLevel;
    int weaponIndex;
    int shieldLow, shieldHigh;
};
// Ascending by highestLevel, since the first match wins; the last limit of 1 << 30 catches the
// ordinary levels above 40.
constexpr GradeBand kBands[] = {
    {5, 0, 0, 2},  {10, 1, 0, 2},  {15, 2, 3, 5},  {20, 3, 3, 5},        {25, 4, 6, 8},
    {30, 5, 6, 8}, {35, 6, 9, 11}, {40, 7, 9, 11}, {1 << 30, 8, 11, 12},
};

const char* Colour(float equipped, float found) {
    if (found > equipped) return "<color=#099802>";
    if (found < equipped) return "<color=#EB1A1A>";
    return "<color=#FFFFFF>";
}

constexpr const char* kPercent = "<size=15>%</size>";

// The colour is judged on the raw values, while the scaled ones are printed.
std::string Percentages(float equipped, float found, float shownEquipped, float shownFound) {
    return GeneralNumber(shownEquipped) + kPercent + "  >>  " + Colour(equipped, found) +
           GeneralNumber(shownFound) + kPercent + "</color>";
}

}  // namespace

EquipmentGrade RollEquipmentGrade(RandomStream& random, int heroLevel) {
    // Level 23 fails 20 and matches 25: weapon 4, shield 6 to 8. The + 1 is needed because the
    // integer Range leaves out its upper end.
    for (const GradeBand& band : kBands)
        if (heroLevel <= band.highestLevel)
            return {band.weaponIndex, random.Range(band.shieldLow, band.shieldHigh + 1)};
    return {};
}

FoundWeaponValues RollWeaponValues(RandomStream& random, const WeaponDataList::Param& row, int baseAttack) {
    FoundWeaponValues v;
    float base = static_cast<float>(baseAttack);
    v.attack = Mathf::Truncate(random.Range(row.MinAttack * base, row.MaxAttack * base));
    v.critical = random.Range(row.MinCritical, row.MaxCritical + 1);
    v.price = random.Range(row.MinPrice, row.MaxPrice + 1);
    return v;
}

FoundShieldValues RollShieldValues(RandomStream& random, const ShieldDataList::Param& row) {
    FoundShieldValues v;
    float defence = random.Range(row.MinDefence, row.MaxDefence);
    float skillPoint = random.Range(row.MinSkillPoint, row.MaxSkillPoint);
    // Cut first, then capped: 1.237 becomes 1.23 and then 1.
    v.defence = Mathf::Min(CutToHundredths(defence), 1.0f);
    v.skillPoint = CutToHundredths(skillPoint);
    v.price = random.Range(row.MinPrice, row.MaxPrice + 1);
    return v;
}

// 0.237 gives 23.7, cut to 23, so 0.23.
float CutToHundredths(float value) { return static_cast<float>(Mathf::Truncate(value * 100.0f)) / 100.0f; }

std::string CompareWeaponAttack(int equipped, int found) {
    return std::to_string(equipped) + "  >>  " +
           Colour(static_cast<float>(equipped), static_cast<float>(found)) + std::to_string(found) +
           "</color>";
}

std::string CompareCritical(int equipped, int found) {
    // Doubled for display only: 15 reads as 30%.
    return Percentages(static_cast<float>(equipped), static_cast<float>(found),
                       static_cast<float>(equipped * 2), static_cast<float>(found * 2));
}

std::string CompareShieldDefence(float equipped, float found) {
    return Percentages(equipped, found, equipped * 100.0f, found * 100.0f);
}

std::string CompareSkillPoint(float equipped, float found) {
    return Percentages(equipped, found, equipped * 1000.0f, found * 1000.0f);
}

std::string GeneralNumber(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace vrpg
