#include "core/state/loaded_ranges.h"

#include <algorithm>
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
}

}  // namespace vrpg
