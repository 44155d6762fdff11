/*
 * Builds the description of a rival from one of two sources and then brings it within the limits
 * of the game's tables. RollStageRival draws a new opponent around the hero's level, while
 * RankedRivalProfile copies stored values as they are. Neither calls CheckedRivalProfile, so the
 * result must go through it before its indices are used. That check repairs values one by one
 * instead of rejecting the profile, and gathers what it changed into a single warning.
 */
#include "stages/rival/rival_profile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/state/hexagon_base_data.h"
#include "core/state/player_base_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/outside_text.h"

namespace vrpg {

namespace {

// Both thresholds are compared with the hero's level, not the rival's: a level 4 hero meets a
// level 7 rival without a magicmon.
constexpr int kMagicmonFromLevel = 5;
constexpr int kGolemFromLevel = 10;

// Values outside [lo, hi] take `fallback`; `what` collects the names of those that changed.
int Within(int value, int lo, int hi, int fallback, const char* name, std::string& what) {
    if (value >= lo && value <= hi) return value;
    what += std::string(what.empty() ? "" : ", ") + name + " " + std::to_string(value);
    return fallback;
}

// Each index is judged alone, so one bad value falls back to 0 and leaves the rest of the gear as
// it was.
void CheckGear(RivalGear& g, const char* side, std::string& what) {
    const std::string s(side);
    g.weaponType = Within(g.weaponType, 0, 2, 0, (s + " weapon type").c_str(), what);
    g.weaponIndex = Within(g.weaponIndex, 0, kRivalWeaponGrades - 1, 0, (s + " weapon").c_str(), what);
    g.shieldIndex = Within(g.shieldIndex, 0, kRivalShieldGrades - 1, 0, (s + " shield").c_str(), what);
    g.armorIndex = Within(g.armorIndex, 0, kRivalOutfits - 1, 0, (s + " outfit").c_str(), what);
}

}  // namespace

// Level 12 gives (12 - 1) / 5 = 2: weapon 2, shields 3 to 5, outfits 1 to 4. The separate test for
// 5 and below keeps negative levels from producing a negative index, and the cap at 8 holds high
// levels on the last row.
const RivalGearBand& RivalGearFor(int level) {
    static const std::array<RivalGearBand, 9> kBands{{{0, 0, 2, 0, 2},
                                                      {1, 0, 2, 1, 3},
                                                      {2, 3, 5, 1, 4},
                                                      {3, 3, 5, 1, 5},
                                                      {4, 6, 8, 1, 6},
                                                      {5, 6, 8, 1, 7},
                                                      {6, 9, 11, 1, 8},
                                                      {7, 9, 11, 1, 10},
                                                      {8, 11, 12, 1, 10}}};
    // Five levels a band: up to 5, 6-10, ..., 36-40, then 41 and up.
    const int band = level <= 5 ? 0 : std::min((level - 1) / 5, 8);
    return kBands[static_cast<size_t>(band)];
}

// The draws share one stream, so adding, removing or reordering one changes what a given seed
// yields from there on.
RivalProfile RollStageRival(RandomStream& random, const PlayerBaseData& p) {
    RivalProfile r;
    const int heroLevel = p.currentLevel;
    // The upper end is left out: a level 10 hero draws 8 to 13. At hero level 1 the draw is -1 to
    // 4, and the clamp turns -1 and 0 into 1.
    r.level = std::clamp(random.Range(heroLevel - 2, heroLevel + 4), 1, kRivalMaxLevel);
    // Relies on fishUser holding at least one name.
    const int holder = random.Range(0, static_cast<int>(p.fishUser.size()));
    const std::string& name = p.fishUser[static_cast<size_t>(holder)];
    r.name = name == p.playerName ? "Guest" + std::to_string(holder) : name;

    RivalGear& g = r.stats;
    g.weaponType = random.Range(0, 3);
    const RivalGearBand& band = RivalGearFor(r.level);
    g.weaponIndex = band.weaponIndex;
    // The bands include both ends while Range leaves out the upper one, hence the + 1 here and for
    // the outfit.
    g.shieldIndex = random.Range(band.shieldMin, band.shieldMax + 1);
    g.armorIndex = random.Range(band.armorMin, band.armorMax + 1);
    r.look = g;

    // Weapon attack scales with the hero's base attack, not the rival's, although the weapon row
    // itself follows the rival's level. A base attack of 100 and a row of 1.2 to 1.5 would give
    // 120 to 150.
    const float baseAttack = static_cast<float>(p.GetPlayerData(heroLevel).BaseAttack);
    const auto& weapon = p.GetWeaponData(g.weaponIndex);
    r.weaponAttack =
        static_cast<int>(random.Range(weapon.MinAttack * baseAttack, weapon.MaxAttack * baseAttack));
    const auto& shield = p.GetShieldData(g.shieldIndex);
    // Two decimals, halves to the even neighbour.
    r.shieldDefence = std::nearbyint(random.Range(shield.MinDefence, shield.MaxDefence) * 100.0f) * 0.01f;

    if (heroLevel >= kMagicmonFromLevel) r.magicmonKind = random.Range(1, kRivalMagicmonKinds + 1);
    if (heroLevel >= kGolemFromLevel) r.golemKind = random.Range(1, kRivalGolemKinds + 1);
    return r;
}

RivalProfile RankedRivalProfile(const HexagonBaseData& h) {
    RivalProfile r;
    r.level = h.hexagonUserLevel;
    r.name = h.hexagonUserName;
    // The values fill RivalGear in its field order: type, weapon, shield, outfit. The stats gear
    // is left at its zeros on purpose of the split between look and numbers.
    r.look = {h.hexagonWeaponType, h.hexagonWeaponIndex, h.hexagonShieldIndex, h.hexagonArmorIndex};
    r.weaponAttack = h.hexagonWeaponAttack;
    r.shieldDefence = h.hexagonShieldDefence;
    r.golemKind = h.hexagonGolemIndex;
    // A row may name the eighth kind; the rival has seven.
    r.magicmonKind =
        h.hexagonMagicmonIndex == kRivalMagicmonKinds + 1 ? kRivalMagicmonKinds : h.hexagonMagicmonIndex;
    return r;
}

RivalProfile CheckedRivalProfile(RivalProfile p, int levels) {
    std::string what;
    // At least 1, so that the clamp below never gets an upper bound under its lower one.
    const int top = std::max(1, levels);
    if (p.level < 1 || p.level > top) {
        // Assigns instead of appending, so the level check has to stay ahead of the others or it
        // would wipe their entries.
        what = "level " + std::to_string(p.level);
        p.level = std::clamp(p.level, 1, top);
    }
    CheckGear(p.look, "shown", what);
    CheckGear(p.stats, "used", what);
    p.golemKind = Within(p.golemKind, 0, kRivalGolemKinds, 0, "golem", what);
    p.magicmonKind = Within(p.magicmonKind, 0, kRivalMagicmonKinds, 0, "magicmon", what);
    p.weaponAttack = Within(p.weaponAttack, 0, std::numeric_limits<int>::max(), 0, "weapon attack", what);
    // NaN compares false with 0, so the sign test alone would let it through.
    if (!std::isfinite(p.shieldDefence) || p.shieldDefence < 0) {
        what += std::string(what.empty() ? "" : ", ") + "shield defence";
        p.shieldDefence = 0;
    }
    // Names come from other players (record holders, ranking rows) and land on a rich-text plate.
    p.name = SafeOutsideName(p.name);
    if (!what.empty()) Log::Warning("Rival profile: " + what + " out of range; using the defaults");
    return p;
}

}  // namespace vrpg
