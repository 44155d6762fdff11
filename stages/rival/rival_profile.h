#pragma once
// Who the rival is: its level, name, the gear it shows and the gear its numbers use, and the
// golem and magicmon it brings. A stage rolls one near the hero's level; the ranked battle
// reads the matched opponent the lobby stored in the ranked-mode state. Either way the values
// are checked before anything indexes a table or a model list with them.
#include <string>

namespace vrpg {

class HexagonBaseData;
class PlayerBaseData;
class RandomStream;

inline constexpr int kRivalGolemKinds = 5;     // golem templates 1..5
inline constexpr int kRivalMagicmonKinds = 7;  // magicmon templates 1..7
inline constexpr int kRivalMaxLevel = 45;
// Gear the rival can show: weapon grades 0..10 (10 the bare-hand weapon), shields 0..13 (13
// the bare-hand shield), outfits 0..10.
inline constexpr int kRivalWeaponGrades = 11, kRivalShieldGrades = 14, kRivalOutfits = 11;

struct RivalGear {
    bool operator==(const RivalGear&) const = default;
    int weaponType = 0;  // 0 sword, 1 axe, 2 mace
    int weaponIndex = 0;
    int shieldIndex = 0;
    int armorIndex = 0;
};

struct RivalProfile {
    bool operator==(const RivalProfile&) const = default;
    int level = 1;
    std::string name;
    RivalGear look;   // the models mounted
    RivalGear stats;  // the gear its damage, defence and outfit effects use
    int weaponAttack = 0;
    float shieldDefence = 0;
    int golemKind = 0;  // 0 none
    int magicmonKind = 0;
};

// The stage rival's gear band for its level: the weapon grade and the shield and outfit
// ranges (both ends included).
struct RivalGearBand {
    int weaponIndex, shieldMin, shieldMax, armorMin, armorMax;
};
const RivalGearBand& RivalGearFor(int level);

// A stage rival for the hero of `p`, drawn in the game's order: level (L-2 .. L+3, kept in
// 1..45), name (a fish record holder, "Guest<i>" for the hero's own record), weapon type,
// shield, outfit, weapon attack (the hero level's base attack times the weapon row's range),
// shield defence (the shield row's range, to two decimals), then the magicmon (from hero level
// 5) and the golem (from 10).
RivalProfile RollStageRival(RandomStream& random, const PlayerBaseData& p);

// The ranked opponent's hero as the lobby stored it: the row's gear is only its look, the
// numbers use gear 0 (a sword, no outfit effects); weapon attack and shield defence are the
// row's. Values are checked by CheckedRivalProfile.
RivalProfile RankedRivalProfile(const HexagonBaseData& h);

// The profile with every value that picks a row or a model inside what the tables and model
// lists hold: a level outside 1..levels is brought to the nearest end, an index or kind
// outside its range takes 0 (the magicmon kind 8 of a ranked row is the seventh), a negative
// or non-finite number 0 (one log line names what changed), and the name is made safe to
// show on a rich-text plate.
RivalProfile CheckedRivalProfile(RivalProfile p, int levels);

}  // namespace vrpg
