/*
 * Copies the player's state into one ranking row, then turns that row into upload texts and an
 * upload request. PlayerRankingRow keeps the raw numbers; RankingUploadValues starts from the same
 * row and checks numbers against ranges looked up by position, so the order of the values must
 * agree with RankingRangeOf. RankingUploadRequest takes a row text that is already joined and adds
 * the row id.
 */
#include "ranked/ranking_upload.h"

#include "engine/net/web_query.h"

namespace vrpg {

namespace {
// The level of the selected golem or magicmon (kinds from 1), or 1 without one.
template <size_t N>
int SelectedLevel(int selected, const std::array<int, N>& levels) {
    if (selected < 1 || selected > static_cast<int>(N)) return 1;
    // Kinds count from 1 and the array from 0, so kind 3 reads levels[2].
    return levels[static_cast<size_t>(selected - 1)];
}

// A value outside becomes the range's own fallback, not the nearest bound. `pos` must have an
// entry in RankingRangeOf, because the result is dereferenced at once.
std::string Ranged(int pos, int value) {
    const RankingRange& r = *RankingRangeOf(pos);
    return std::to_string(value >= r.min && value <= r.max ? value : r.fallback);
}
}  // namespace

HexagonUserData PlayerRankingRow(const PlayerState& p, const HexagonState& h) {
    HexagonUserData row;
    row.userName = RankingName(p.playerName);
    row.userPoint = h.hexagonWinPoint;
    row.userLevel = p.currentLevel;
    row.weaponIndex = p.currentWeaponIndex;
    row.weaponType = p.currentWeaponType;
    row.shieldIndex = p.currentShieldIndex;
    row.armorIndex = p.smithy_SelectArmor;
    row.weaponAttack = p.currentWeaponAttack;
    row.shieldDefence = p.currentShieldDefence;
    row.golemIndex = p.golem_SelectNumber;
    row.golemLevel = SelectedLevel(p.golem_SelectNumber, p.golem_Level);
    row.magicmonIndex = p.magicmon_SelectNumber;
    row.magicmonLevel = SelectedLevel(p.magicmon_SelectNumber, p.magicmon_Level);
    row.sockets = h.hexagonFriendlySockets;
    return row;
}

std::array<std::string, kRankingRowValues> RankingUploadValues(const PlayerState& p, const HexagonState& h) {
    const HexagonUserData row = PlayerRankingRow(p, h);
    std::array<std::string, kRankingRowValues> v;
    v[0] = row.userName;
    // Points go out as they are, with no range check.
    v[1] = std::to_string(row.userPoint);
    v[2] = Ranged(2, row.userLevel);
    v[3] = Ranged(3, row.weaponIndex);
    v[4] = Ranged(4, row.weaponType);
    v[5] = Ranged(5, row.shieldIndex);
    v[6] = Ranged(6, row.armorIndex);
    v[7] = Ranged(7, row.weaponAttack);
    const bool defenceInRange =
        row.shieldDefence >= kMinUploadDefence && row.shieldDefence <= kMaxUploadDefence;
    v[8] = RankingRealText(defenceInRange ? row.shieldDefence : kMinUploadDefence);
    v[9] = Ranged(9, row.golemIndex);
    // A level counts only for a selected companion.
    v[10] = row.golemIndex >= 1 && row.golemIndex <= 5 ? Ranged(10, row.golemLevel) : "1";
    v[11] = Ranged(11, row.magicmonIndex);
    v[12] = row.magicmonIndex >= 1 && row.magicmonIndex <= 8 ? Ranged(12, row.magicmonLevel) : "1";
    for (int s = 0; s < kArmySockets; ++s) {
        const int code = row.sockets[static_cast<size_t>(s)];
        // Sockets follow the 13 fixed values, so socket 0 lands in v[13]; a code the socket does
        // not take is sent as empty.
        v[static_cast<size_t>(13 + s)] = std::to_string(SocketTakes(s, code) ? code : kEmptySocket);
    }
    return v;
}

std::string RankingUploadRequest(const std::string& rowText, int rowId) {
    const std::string state = SingleQuoted(rowText);
    const std::string id = SingleQuoted(std::to_string(rowId));
    return PathWithQuery(kRankingUploadPath, {{"state", state}, {"id", id}});
}

}  // namespace vrpg
