/*
 * Words and logs the error for a row lookup that found nothing, telling a table without a sheet
 * from a position outside the first one.
 */
#include "core/tables/data_table.h"

#include "engine/core/log.h"

namespace vrpg {

void LogMissingRow(std::string_view table, int position, std::size_t rowsInFirstSheet, bool hasSheet) {
    std::string text = std::string(table) + ": no row " + std::to_string(position);
    if (hasSheet)
        text += " (the first sheet holds " + std::to_string(rowsInFirstSheet) + " rows)";
    else
        text += " (the table has no sheet)";
    Log::Error(text + "; an empty row is used instead");
}

}  // namespace vrpg
