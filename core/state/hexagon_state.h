#pragma once
// The live ranked-mode state. The first ten fields are the player's lasting progress and
// are saved; the others describe the current ranked battle and its opponent and live only
// in memory. Soldier class codes: 0 Worrior, 1 Archer, 2 Bomber, 3 Ogre, 4 Wizard, 5 an
// empty socket.
#include <array>
#include <string>

namespace vrpg {

struct HexagonState {
    bool operator==(const HexagonState&) const = default;

    // ---- Saved ----
    // 0 until the ranked lobby is first visited; the lobby sets it to 1 and then runs the
    // defaults.
    int hexagonFirstStartCheck = 0;
    // The player's ranking points.
    int hexagonWinPoint = 0;
    // Entry tickets; one is spent per ranked battle.
    int hexagonEntryAmount = 0;
    // Ranking class 0..10 from the ranking position; 10 outside the ranked classes.
    int hexagonClassIndex = 0;
    // Opponent pick counter while the class index is not 10 (49 down to 1, then back to 49).
    int hexagonHighRandomCount = 0;
    // Opponent pick counter while the class index is 10 (69 down to 51, then back to 69).
    int hexagonLowRandomCount = 0;
    // Reward kind of the next ranked-mode ad, cycling 0..5.
    int hexagonAdsitemIndex = 0;
    // Soldiers in stock per soldier class code 0..4.
    std::array<int, 5> hexagonSoldierAmount{};
    // Soldier class code in each of the player's eleven army sockets.
    std::array<int, 11> hexagonFriendlySockets{};
    // Element 0..2 of the soldier in each socket, drawn when it is deployed; 5 when empty.
    std::array<int, 11> hexagonFriendlyProperty{};

    // ---- The current ranked battle (not saved) ----
    // Set to 0 by the ranking calculation; nothing reads it.
    int hexagonBattleResultCheck = 0;
    // The player's fighters (soldiers and hero) still standing.
    int hexagonFriendlyTotalCount = 0;
    // The opponent's fighters (soldiers and hero) still standing.
    int hexagonUserTotalCount = 0;
    // Battle loot: gold picked up since the last ranked battle began.
    int hexagonGetTotalGoldAmount = 0;
    // Battle loot: spirit exp picked up since the last ranked battle began.
    int hexagonGetTotalExpAmount = 0;
    // The opponent's profile, from the chosen ranking row.
    std::string hexagonUserName;
    int hexagonUserPoint = 0;
    int hexagonUserLevel = 0;
    int hexagonWeaponIndex = 0;
    // 0 sword, 1 axe, 2 mace.
    int hexagonWeaponType = 0;
    int hexagonShieldIndex = 0;
    int hexagonArmorIndex = 0;
    int hexagonWeaponAttack = 0;
    float hexagonShieldDefence = 0;
    int hexagonGolemIndex = 0;
    int hexagonGolemLevel = 0;
    int hexagonMagicmonIndex = 0;
    int hexagonMagicmonLevel = 0;
    // Soldier class code in each of the opponent's eleven sockets.
    std::array<int, 11> hexagonUserSockets{};
    // Element 0..2 of each opponent soldier; 5 for an empty socket.
    std::array<int, 11> hexagonUserProperty{};
};

// The ranked mode's defaults (the first-start flag is left alone).
void ApplyHexagonDefaults(HexagonState& hexagon);

}  // namespace vrpg
