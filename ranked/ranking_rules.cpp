/*
 * Turns a list of opponents and a player's points into a standing: a table lookup for the class, a
 * linear search for the row and a stable sort by points.
 */
#include "ranked/ranking_rules.h"

#include <algorithm>

namespace vrpg {

namespace {
// The last position of each class, best class first.
constexpr int kClassLastPosition[kLowestClass] = {1, 3, 6, 10, 15, 20, 26, 32, 40, 50};
}  // namespace

int RankingClassOf(int position, int unchanged) {
    if (position <= 0) return unchanged;
    // The limits rise, so the first one not below the position gives the class: 5 passes 1 and 3,
    // stops at 6 and returns 2.
    for (int c = 0; c < kLowestClass; ++c)
        if (position <= kClassLastPosition[c]) return c;
    return kLowestClass;
}

int FindPlayerRow(const std::vector<HexagonUserData>& rows, bool byName, const std::string& name,
                  int points) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool match = byName ? rows[i].userName == name : rows[i].userPoint <= points;
        if (match) return static_cast<int>(i);
    }
    return -1;
}

void SortByPoints(std::vector<HexagonUserData>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const HexagonUserData& a, const HexagonUserData& b) {
        return a.userPoint > b.userPoint;
    });
}

}  // namespace vrpg
