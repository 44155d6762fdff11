/*
 * Converts between the text of a ranking row and HexagonUserData. ParseRankingRow splits the text,
 * falls back to DefaultRankingRow when values are missing, and otherwise runs each whole number
 * through SocketTakes or Checked before IntField stores it. Checked reads the same table that
 * RankingRangeOf hands to other callers, so changing a limit there changes it for both. In the
 * other direction, RankingName and RankingRealText prepare single values for RankingRowText to
 * join.
 */
#include "ranked/hexagon_user_data.h"

#include <charconv>
#include <vector>

#include "engine/net/web_reply.h"

namespace vrpg {

namespace {
// By row position; positions 0, 1, 8 and the sockets have no entry.
constexpr int kRangedFirst = 2, kRangedLast = 12;
// Entry i belongs to row position i + 2, so the order must follow the row. The shield defence
// entry is a filler that keeps the later ones aligned: golem, at position 9, is entry 7.
constexpr RankingRange kRanges[kRangedLast - kRangedFirst + 1] = {
    {10, 45, 10, true},     // level
    {0, 8, 1, true},        // weapon index (the starting weapon, 10, goes out as 1)
    {0, 2, 1, true},        // weapon kind
    {0, 12, 1, true},       // shield index (the starting shield, 13, goes out as 1)
    {0, 10, 0, true},       // armour index
    {10, 1500, 20, false},  // weapon attack
    {0, 0, 0, false},       // shield defence: a real, checked on its own
    {0, 5, 0, true},        // golem
    {1, 30, 1, true},       // golem level
    {0, 8, 0, true},        // magicmon
    {1, 30, 1, true},       // magicmon level
};
constexpr int kDefencePos = 8;
constexpr int kFirstSocketPos = 13;

// A downloaded value that picks something, kept inside the range the upload keeps.
int Checked(int pos, int value) {
    // A bad value takes the fallback rather than the nearest limit: level 60 becomes 10, not 45.
    // Ranges without `picks` leave the value as it is.
    const RankingRange* r = RankingRangeOf(pos);
    if (!r || !r->picks || (value >= r->min && value <= r->max)) return value;
    return r->fallback;
}

int& IntField(HexagonUserData& row, int pos) {
    switch (pos) {
        case 1:
            return row.userPoint;
        case 2:
            return row.userLevel;
        case 3:
            return row.weaponIndex;
        case 4:
            return row.weaponType;
        case 5:
            return row.shieldIndex;
        case 6:
            return row.armorIndex;
        case 7:
            return row.weaponAttack;
        case 9:
            return row.golemIndex;
        case 10:
            return row.golemLevel;
        case 11:
            return row.magicmonIndex;
        case 12:
            return row.magicmonLevel;
        default:
            // Positions 13 to 23 map to sockets 0 to 10. Positions 0 and 8 must not get here, as
            // the index would go negative.
            return row.sockets[static_cast<size_t>(pos - kFirstSocketPos)];
    }
}
}  // namespace

const RankingRange* RankingRangeOf(int pos) {
    if (pos < kRangedFirst || pos > kRangedLast || pos == kDefencePos) return nullptr;
    return &kRanges[pos - kRangedFirst];
}

HexagonUserData DefaultRankingRow(int index) {
    HexagonUserData row;
    row.userName = "User" + std::to_string(index);
    row.userPoint = 1;
    row.userLevel = 10;
    row.weaponIndex = 1;
    row.weaponType = 1;
    row.shieldIndex = 1;
    row.armorIndex = 1;
    row.weaponAttack = 50;
    row.shieldDefence = 0.5f;
    row.golemIndex = 1;
    row.golemLevel = 20;
    row.magicmonIndex = 1;
    row.magicmonLevel = 15;
    // This army has to satisfy SocketTakes, because a default row is returned without being
    // checked.
    row.sockets = {kWorrior, kWorrior, kWorrior, kWorrior, kWorrior, kOgre,
                   kArcher,  kArcher,  kWizard,  kBomber,  kBomber};
    return row;
}

bool SocketTakes(int socket, int soldierClass) {
    if (socket >= 0 && socket <= 4) return soldierClass == kWorrior;
    if (socket == 5 || socket == 8)
        return soldierClass == kWorrior || soldierClass == kOgre || soldierClass == kWizard;
    if (socket >= 0 && socket < kArmySockets)
        return soldierClass == kWorrior || soldierClass == kArcher || soldierClass == kBomber;
    return false;
}

std::string RankingRealText(float value) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal mark stays a point, and it writes no terminator,
    // so the length comes from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

std::string RankingRowText(const std::array<std::string, kRankingRowValues>& values) {
    std::string out;
    for (int i = 0; i < kRankingRowValues; ++i) {
        if (i) out += '/';
        out += values[static_cast<size_t>(i)];
    }
    return out;
}

std::string RankingName(std::string_view playerName) {
    std::string out;
    out.reserve(playerName.size());
    for (char ch : playerName) {
        // Comparing single bytes is enough in UTF-8, where neither character can occur inside a
        // longer sequence.
        if (ch == '/') {
            out += "\xEF\xBC\x8F";
        } else if (ch == ',') {
            out += "\xEF\xBC\x8C";
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

HexagonUserData ParseRankingRow(std::string_view text, int index) {
    std::vector<std::string> values = SplitText(text, '/');
    if (values.size() < static_cast<size_t>(kRankingRowValues)) return DefaultRankingRow(index);
    HexagonUserData row;
    row.userName = values[0];
    for (int pos = 1; pos < kRankingRowValues; ++pos) {
        const std::string& value = values[static_cast<size_t>(pos)];
        if (pos == kDefencePos) {
            row.shieldDefence = ParseDecimal(value).value_or(0.0f);
            continue;
        }
        int parsed = ParseWholeNumber(value).value_or(0);
        // Ogre (3) at position 13 is refused by socket 0 and becomes kEmptySocket. Text that does
        // not parse reads 0, which is kWorrior and fits every socket.
        if (pos >= kFirstSocketPos && !SocketTakes(pos - kFirstSocketPos, parsed)) parsed = kEmptySocket;
        IntField(row, pos) = Checked(pos, parsed);
    }
    return row;
}

}  // namespace vrpg
