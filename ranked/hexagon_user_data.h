#pragma once
// One row of the ranking list as the lobby keeps it and as it goes over the wire: 24 values
// joined by "/" (the ranking row text), in the order of the fields below.
#include <array>
#include <string>
#include <string_view>

namespace vrpg {

inline constexpr int kRankingRowValues = 24;
inline constexpr int kArmySockets = 11;
// Soldier class codes of the army sockets and the soldier stock.
enum SoldierClass : int { kWorrior = 0, kArcher = 1, kBomber = 2, kOgre = 3, kWizard = 4, kEmptySocket = 5 };

struct HexagonUserData {
    bool operator==(const HexagonUserData&) const = default;

    std::string userName;
    int userPoint = 0;
    int userLevel = 0;
    int weaponIndex = 0;
    int weaponType = 0;  // 0 sword, 1 axe, 2 mace
    int shieldIndex = 0;
    int armorIndex = 0;
    int weaponAttack = 0;
    float shieldDefence = 0;
    int golemIndex = 0;  // 0 none, 1..5
    int golemLevel = 0;
    int magicmonIndex = 0;  // 0 none, 1..8
    int magicmonLevel = 0;
    // socket00_Worrior ... socket10_Aacher: a class code per army socket.
    std::array<int, kArmySockets> sockets{};
};

// The row a short or missing row becomes: "User<index>", 1 point, level 10, a full army.
HexagonUserData DefaultRankingRow(int index);

// Whether a socket takes a class: sockets 0-4 Worriors; 5 and 8 Worrior, Ogre, Wizard; the
// others Worrior, Archer, Bomber.
bool SocketTakes(int socket, int soldierClass);

// The range the upload keeps for the whole-number value at row position `pos` and what it
// sends instead of a value outside it; null for positions sent as they are (name, points,
// the shield defence has its own check, the sockets follow SocketTakes).
struct RankingRange {
    int min, max, fallback;
    bool picks;  // the value picks a model, a table row or a count, so a download checks it too
};
const RankingRange* RankingRangeOf(int pos);
inline constexpr float kMinUploadDefence = 0.5f, kMaxUploadDefence = 1.0f;

// The text of a real value in a row: shortest form with at most 7 significant digits, with
// a point ("0.5", "1", "0.55").
std::string RankingRealText(float value);

// The 24 values joined by "/", as the service stores them. Nothing is escaped: callers put
// a name in the row only through RankingName.
std::string RankingRowText(const std::array<std::string, kRankingRowValues>& values);

// The player's name as it stands in a row: "/" and "," would split the row or the list, so
// they become the full-width "／" and "，". Applied on both sides of every comparison with
// a row's name, so the player still finds their own row.
std::string RankingName(std::string_view playerName);

// Parses one ranking row text. Fewer than 24 values give the default row for `index`;
// values after the 24th are ignored; a number that does not parse reads 0. Values that pick
// a model, a table row or a soldier (level, weapon, shield, armour, golem, magicmon, their
// levels, the sockets) are checked against the ranges the upload keeps, and a value outside
// takes the one the upload would send in its place.
HexagonUserData ParseRankingRow(std::string_view text, int index);

}  // namespace vrpg
