// Writing and reading the player save record: to and from bytes, and through the file
// (which includes flushing it to the disk, the cost a save moment pays); and, beside ours,
// the .NET serializer (Mono's BinaryFormatter) writing and reading the same record in the
// same run. bench/compare-saves prints the ratios.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "bench/mono_save_tool.h"
#include "core/state/player_data.h"
#include "core/state/record_stream.h"
#include "core/state/save_system.h"
#include "engine/core/log.h"

namespace vrpg {
namespace {

// A lived-in state: every array full, names and fish holders filled in.
PlayerState BusyPlayer() {
    PlayerState p;
    ApplyFirstRunDefaults(p, SystemLanguage::Korean);
    p.playerName = "용사김철수";
    p.villageName = "마을";
    for (size_t i = 0; i < p.hexagonCheck.size(); ++i) p.hexagonCheck[i] = int(i * 7919);
    for (size_t i = 0; i < p.farm_CurrentTime.size(); ++i) p.farm_CurrentTime[i] = float(i) * 3.25f;
    for (size_t i = 0; i < p.fishUser.size(); ++i)
        p.fishUser[i] = i % 3 ? "낚시왕" + std::to_string(i) : p.playerName;
    return p;
}

void BM_PlayerRecord_Encode(benchmark::State& state) {
    PlayerState player = BusyPlayer();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = EncodeRecord(MakePlayerData(player), PlayerDataLayout());
        bytes = out.bytes->size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
}
BENCHMARK(BM_PlayerRecord_Encode);

void BM_PlayerRecord_Decode(benchmark::State& state) {
    auto bytes = *EncodeRecord(MakePlayerData(BusyPlayer()), PlayerDataLayout()).bytes;
    PlayerState live;
    for (auto _ : state) {
        std::string error;
        auto record = DecodeRecord(bytes, PlayerDataLayout(), &error);
        CopyPlayerData(*record, live);
        benchmark::DoNotOptimize(live);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlayerRecord_Decode);

// The serializer's own clock times each batch, so the pipe to it costs nothing here.
void MonoTimed(benchmark::State& state, const char* op) {
    std::string why;
    auto* tool = bench::MonoSaveTool::Shared(
        *EncodeRecord(MakePlayerData(BusyPlayer()), PlayerDataLayout()).bytes, &why);
    if (!tool) {
        state.SkipWithError(why.c_str());
        return;
    }
    constexpr int kBatch = 20;
    while (state.KeepRunningBatch(kBatch)) {
        auto ns = tool->Time(op, kBatch);
        if (!ns) {
            state.SkipWithError("the .NET save tool stopped answering");
            return;
        }
        state.SetIterationTime(double(*ns) * 1e-9);
    }
    state.SetBytesProcessed(int64_t(state.iterations() * tool->streamBytes()));
}

// BinaryFormatter.Serialize of the record into a reused stream.
void BM_PlayerRecord_MonoEncode(benchmark::State& state) { MonoTimed(state, "write"); }
BENCHMARK(BM_PlayerRecord_MonoEncode)->UseManualTime();

// BinaryFormatter.Deserialize of its own stream of the record.
void BM_PlayerRecord_MonoDecode(benchmark::State& state) { MonoTimed(state, "read"); }
BENCHMARK(BM_PlayerRecord_MonoDecode)->UseManualTime();

void BM_PlayerFile_SaveAndLoad(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::filesystem::path folder = pattern;
    PlayerState player = BusyPlayer();
    for (auto _ : state) {
        if (!SaveSystem::SaveData(player, folder)) {
            state.SkipWithError("the save could not be written");
            break;
        }
        auto record = SaveSystem::LoadData(folder);
        benchmark::DoNotOptimize(record);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlayerFile_SaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrpg
