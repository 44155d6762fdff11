/*
 * Loads the tables on the first call into a function-local static and hands the same immutable
 * copy to later callers.
 */
#include "tests/support/shipped_content.h"

#include <stdexcept>

#include "core/tables/content_tables.h"
#include "engine/core/engine.h"

namespace vrpg::testing {

std::shared_ptr<const DataTables> ShippedTables() {
    static std::shared_ptr<const DataTables> tables = [] {
        DataTablesLoad load = LoadDataTables(std::filesystem::path(VRPG_CONTENT_DIR) / "tables");
        // A throw leaves the static unset, so the next call loads again.
        if (!load.ok()) throw std::runtime_error(load.error);
        return std::make_shared<const DataTables>(std::move(*load.tables));
    }();
    return tables;
}

void UseShippedContent(Engine& engine) { engine.Service<ContentTables>().Use(ShippedTables()); }

}  // namespace vrpg::testing
