// Start-up cost of reading the thirty shipped tables, and the cost of the lookups that screen
// redraws make hundreds of times.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/tables/data_tables.h"
#include "core/tables/row_lookup.h"
#include "core/tables/text_lookup.h"

namespace vrpg {
namespace {

const std::filesystem::path kTables = std::filesystem::path(VRPG_CONTENT_DIR) / "tables";

void BM_LoadAllThirtyTables(benchmark::State& state) {
    for (auto _ : state) {
        DataTablesLoad load = LoadDataTables(kTables);
        if (!load.ok()) state.SkipWithError(load.error.c_str());
        benchmark::DoNotOptimize(load);
    }
}
BENCHMARK(BM_LoadAllThirtyTables)->Unit(benchmark::kMillisecond);

void BM_GetDescription(benchmark::State& state) {
    const DataTablesLoad load = LoadDataTables(kTables);
    if (!load.ok()) {
        state.SkipWithError(load.error.c_str());
        return;
    }
    TextLookup text(*load.tables, 2);
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text.GetDescription(row).size());
        row = (row + 37) % 504;
    }
}
BENCHMARK(BM_GetDescription);

void BM_GetQuestData(benchmark::State& state) {
    const DataTablesLoad load = LoadDataTables(kTables);
    if (!load.ok()) {
        state.SkipWithError(load.error.c_str());
        return;
    }
    RowLookup rows(*load.tables);
    int quest = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rows.GetQuestData(quest).TargetAmount);
        quest = (quest + 13) % 97;
    }
}
BENCHMARK(BM_GetQuestData);

}  // namespace
}  // namespace vrpg
