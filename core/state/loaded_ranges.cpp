#include "core/state/loaded_ranges.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/log.h"

namespace vrpg {

namespace {

void Clamp(int& field, int low, int high, const char* name) {
    if (high < low) return;  // no table to take a range from: nothing to say
    int kept = std::clamp(field, low, high);
    if (kept == field) return;
    Log::Warning(std::string("Save file: ") + name + " " + std::to_string(field) + " is outside " +
                 std::to_string(low) + ".." + std::to_string(high) + "; using " + std::to_string(kept));
    field = kept;
}

// A list field is one field: its out-of-range elements are logged in one line.
template <size_t N>
void ClampEach(std::array<int, N>& list, int low, int high, const char* name) {
    if (high < low) return;
    int moved = 0;
    for (int& v : list)
        if (int kept = std::clamp(v, low, high); kept != v) {
            v = kept;
            ++moved;
        }
    if (moved > 0)
        Log::Warning(std::string("Save file: ") + std::to_string(moved) + " of " + name + " outside " +
                     std::to_string(low) + ".." + std::to_string(high) + "; brought to the nearest end");
}

}  // namespace

void ClampLoadedPlayer(PlayerState& p, const DataTables& t) {
    // Levels count from 1 and read row level - 1.
    Clamp(p.currentLevel, 1, t.playerData.RowCount(), "currentLevel");
    Clamp(p.castleLevel, 1, t.castleData.RowCount(), "castleLevel");
    // Rows by number.
    Clamp(p.cookingLevel, 0, t.cookingData.RowCount() - 1, "cookingLevel");
    Clamp(p.quest_SelectNumber, 0, t.questData.RowCount() - 1, "quest_SelectNumber");
    Clamp(p.currentWeaponIndex, 0, t.weaponData.RowCount() - 1, "currentWeaponIndex");
    Clamp(p.currentShieldIndex, 0, t.shieldData.RowCount() - 1, "currentShieldIndex");
    // Fixed lists.
    Clamp(p.smithy_SelectArmor, 0, std::min<int>(int(p.smithy_BuyCheck.size()), t.smithyData.RowCount()) - 1,
          "smithy_SelectArmor");
    Clamp(p.currentWeaponType, 0, 2, "currentWeaponType");
    Clamp(p.magicmon_SelectNumber, 0, int(p.magicmon_BuyCheck.size()), "magicmon_SelectNumber");
    Clamp(p.golem_SelectNumber, 0, int(p.golem_buyCheck.size()), "golem_SelectNumber");
    Clamp(p.smithy_OpenCount, 0, int(p.smithy_BuyCheck.size()), "smithy_OpenCount");
    Clamp(p.eventItemCount, 0, int(p.buyItems.size()) - 1, "eventItemCount");
    Clamp(p.eventSeedCount, 0, int(p.seeds.size()) - 1, "eventSeedCount");
    Clamp(p.eventGemCount, 0, int(p.gems.size()) - 1, "eventGemCount");
    // Each ally's level reads row level - 1 of its table, a training class its row by number.
    ClampEach(p.magicmon_Level, 1, t.magicmonData.RowCount(), "magicmon_Level");
    ClampEach(p.golem_Level, 1, t.golemData.RowCount(), "golem_Level");
    ClampEach(p.skill_class, 0, t.trainingData.RowCount() - 1, "skill_class");
    ClampEach(p.npcLevel, 1, t.npcValue.RowCount(), "npcLevel");
}

}  // namespace vrpg
