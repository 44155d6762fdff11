/*
 * Reads one CSV file per table, named after the table type, and fills the tables in the order
 * ForEachTable visits them. The first error makes the remaining visits return at once and drops
 * the partly filled set, so a caller gets all tables or none.
 */
#include "core/tables/data_tables.h"

#include "core/tables/table_loader.h"
#include "engine/io/csv_reader.h"

namespace vrpg {

DataTablesLoad LoadDataTables(const std::filesystem::path& tablesDir) {
    DataTablesLoad result;
    result.tables.emplace();
    ForEachTable(*result.tables, [&](auto& table) {
        if (!result.error.empty()) return;
        using Table = std::remove_reference_t<decltype(table)>;
        const std::filesystem::path file = tablesDir / (std::string(Table::kName) + ".csv");
        const std::string shown = file.string();
        CsvDocument doc = ReadCsvFile(file);
        if (!doc.ok()) {
            result.error = shown;
            // The line number is added only when it is positive, giving "path:12: message" or
            // plain "path: message".
            if (doc.errorLine > 0) result.error += ":" + std::to_string(doc.errorLine);
            result.error += ": " + doc.error;
            return;
        }
        result.error = FillTable(doc, shown, table);
    });
    if (!result.error.empty()) result.tables.reset();
    return result;
}

}  // namespace vrpg
