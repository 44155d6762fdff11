/*
 * Holds the least row count of each table and compares loaded tables against it. The check visits
 * the tables in turn, finds the matching entry by the table's kName, and words one message for the
 * first table that is too short.
 */
#include "core/tables/addressed_rows.h"

namespace vrpg {

const std::vector<AddressedRows>& AddressedRowCounts() {
    // A count is the highest position read plus one. Weapon grades stop at 10, so 11 rows are
    // needed, although row 9 is not among those listed. Names must equal the table type's kName
    // exactly, since an entry that matches no table is never compared.
    static const std::vector<AddressedRows> counts{
        {"PlayerDataList", 45, "hero levels 1 to 45"},
        {"EnemyDataList", 47, "enemy levels 1 to 47 (hero level 45 + 2)"},
        {"WeaponDataList", 11, "weapon grades 0 to 8 found, 10 the starting weapon"},
        {"ShieldDataList", 14, "shield grades 0 to 12 found, 13 the starting shield"},
        {"QuestDataList", 97, "quest numbers 0 to 96"},
        {"EnemyNameList", 48, "name rows 0 to 47 of the enemy templates"},
        {"TrainingNameList", 6, "skill levels 0 to 5"},
        {"SmithyNameList", 11, "outfit 0 (starting) and outfits 1 to 10"},
        {"GemNameList", 10, "gem kinds 0 to 9"},
        {"PlantNameList", 19, "seed and crop kinds 0 to 18"},
        {"ItemNameList", 41, "shop items 0 to 40"},
        {"FishNameList", 23, "fish kinds 0 to 22"},
        {"CookingNameList", 21, "cooking levels 0 to 19 and the next row"},
        {"NpcNameList", 31, "npc ids 0 to 30"},
        {"HaxagonNameList", 1, "no reader; area names"},
        {"HaxagonClassDataList", 11, "ranking classes 0 to 10"},
        {"NpcDataList", 10, "villager levels 1 to 10"},
        {"NpcDialogList", 112, "villager lines 0 to 111"},
        {"NpcQuestList", 24, "field request rows 0 to 23 of the stage allies"},
        {"LaraDataList", 21, "shop keeper levels 1 to 20 (row 0 unread)"},
        {"GolemDataList", 30, "golem levels 1 to 30"},
        {"MagicmonDataList", 30, "magicmon levels 1 to 30"},
        {"ShopDialogList", 56, "shop lines 0 to 55"},
        {"EventLossList", 1, "a loss row drawn over the whole list"},
        {"DescriptionList", 504, "description indexes 0 to 503"},
        {"PotionDataList", 10, "potion slot levels 1 to 10, material rows 0 to 8"},
        {"CastleDataList", 20, "castle levels 1 to 20"},
        {"BuildingStuffDataList", 13, "shop sites 0 to 12, house counts 0 to 11"},
        {"BusinessDialogList", 11, "haggling lines 0 to 10"},
        {"EnemyDialogList", 15, "gem-box lines 0 to 14"},
    };
    return counts;
}

std::string FindMissingRows(const DataTables& tables) {
    std::string shortfall;
    ForEachTable(tables, [&](const auto& table) {
        // ForEachTable cannot be stopped early, so a filled message doubles as the stop flag for
        // the tables still to come.
        if (!shortfall.empty()) return;
        using Table = std::remove_cvref_t<decltype(table)>;
        for (const auto& need : AddressedRowCounts()) {
            // Equal counts pass: PlayerDataList with 45 rows is accepted, while 44 rows gives
            // "PlayerDataList holds 44 rows in its first sheet; the game reads hero levels 1 to 45
            // and needs 45".
            if (need.table != Table::kName || table.RowCount() >= need.rows) continue;
            shortfall = std::string(need.table) + " holds " + std::to_string(table.RowCount()) +
                        " rows in its first sheet; the game reads " + std::string(need.why) + " and needs " +
                        std::to_string(need.rows);
        }
    });
    return shortfall;
}

}  // namespace vrpg
