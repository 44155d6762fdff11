// Start-up cost of reading the thirty shipped tables, and the cost of the lookups that screen
// redraws make hundreds of times.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/tables/data_tables.h"
#include "core/tables/row_lookup.h"
#include "core/tables/text_lookup.h"
#include "engine/io/csv_reader.h"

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

// A damaged table with one huge quoted cell: the reader's buffer must grow geometrically, or
// this costs seconds (minutes under the sanitizers).
void BM_ParseOneHugeCell(benchmark::State& state) {
    const std::string text = "a\n\"" + std::string(size_t(state.range(0)), 'x') + "\"\n";
    for (auto _ : state) benchmark::DoNotOptimize(ParseCsv(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseOneHugeCell)->Arg(2 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vrpg
