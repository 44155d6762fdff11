/*
 * Loads the table set, checks its row counts and shares it as a read-only object. Asking for the
 * tables before they were loaded starts one attempt from the content folder setting.
 */
#include "core/tables/content_tables.h"

#include "core/tables/addressed_rows.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

std::string ContentTables::Load(const std::filesystem::path& contentDir) {
    DataTablesLoad load = LoadDataTables(contentDir / "tables");
    if (!load.ok()) return load.error;
    // A table short of the rows the game reads fails here, not in the middle of a stage.
    if (std::string missing = FindMissingRows(*load.tables); !missing.empty())
        return (contentDir / "tables").string() + ": " + missing;
    // Reached only after both checks pass, so a failed load keeps the tables that were there
    // before.
    tables_ = std::make_shared<const DataTables>(std::move(*load.tables));
    return {};
}

const DataTables& ContentTables::tables() {
    if (!tables_ && !triedSetting_) {
        // Set before the attempt, so a load that fails here is not repeated and logged on every
        // call.
        triedSetting_ = true;
        std::string dir = engine_.Service<Application>().GetSetting(kContentDirSetting);
        if (dir.empty()) {
            Log::Error("the content tables were not loaded and no content folder is set");
        } else if (std::string error = Load(dir); !error.empty()) {
            Log::Error(error);
        }
    }
    if (tables_) return *tables_;
    static const DataTables empty;
    return empty;
}

}  // namespace vrpg
