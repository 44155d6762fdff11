// Frame cost of the village: its 23 villagers resting, walking and running their routes, the
// avatar in a talk with one of them (the villager windows asked for every frame), the
// currency display with its event clock, the shop keeper calling and serving customers, the
// venture screens polling their windows, the quest board and the open gate. The argument is
// the crowd: villagers beyond the scene's own live in a grid of houses east of the village,
// each walking round its own house, so the crowd grows at the same density.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/state/data_manager.h"
#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/village_characters.h"
#include "prefabs/village_house.h"
#include "scenes/village_scene.h"

namespace vrpg {
namespace {

constexpr int kSceneVillagers = 23;
constexpr float kGridSpacing = 8;

// A house and its villager at grid place `i`; the route circles the house.
void BuildGridVillager(int i, int columns) {
    const float x = 40 + kGridSpacing * static_cast<float>(i % columns);
    const float z = -20 + kGridSpacing * static_cast<float>(i / columns);
    const std::string name = "Extra" + std::to_string(i);
    GameObject& house = BuildHouse(name + "House", {x, 0, z}, {x, 0, z - 3}, 20.0f);
    VillagerLayout villager{name, 0, 0, 5, false, false, {{x, 0, z - 3}}};
    for (int j = 1; j <= 9; ++j) {
        float a = static_cast<float>(j) * 0.7f;
        villager.route.push_back({x + 3.5f * std::cos(a), 0, z - 3.5f * std::sin(a)});
    }
    BuildVillager(&house.transform(), villager);
}

struct VillageBench {
    LogCapture quiet;
    std::filesystem::path folder;
    Engine engine;

    explicit VillageBench(int villagers) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Application& app = engine.Service<Application>();
        app.SetPersistentDataPath(folder.string());
        app.SetInternetReachability(NetworkReachability::NotReachable);
        if (std::string error = engine.Service<ContentTables>().Load(VRPG_CONTENT_DIR); !error.empty())
            throw std::runtime_error(error);
        engine.scenes().Register(kVillageSceneIndex, kVillageSceneName, BuildVillageScene);
        engine.LoadSceneNow(kVillageSceneIndex);
        const int extra = std::max(0, villagers - kSceneVillagers);
        const int columns = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(extra))));
        // Built as a scene builder builds: everything wakes when the builder returns.
        engine.Instantiate(MakePrefab("ExtraVillagers", [extra, columns](GameObject&) {
            for (int i = 0; i < extra; ++i) BuildGridVillager(i, columns);
        }));
        PlayerBaseData& p = *DataManager::Instance()->_playerData;
        ApplyFirstRunDefaults(p, SystemLanguage::English);
        p.gameOpeningCheck = 1;
        p.quest_ProgressCheck = 1;  // the gate opens when the board redraws
        engine.RunFrames(60);
        // Stand next to a villager, who stops to talk.
        GameObject* villager = engine.Find("Vulcan");
        GameObject* hero = engine.FindWithTag("Player");
        hero->GetComponent<NavMeshAgent>()->Warp(villager->transform().position() + Vector3(1.2f, 0, 0));
        engine.RunFrames(60);
    }
    ~VillageBench() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_VillageFrame(benchmark::State& state) {
    VillageBench village(static_cast<int>(state.range(0)));
    for (auto _ : state) village.engine.Step();
    state.counters["objects"] = static_cast<double>(village.engine.objectCount());
}
BENCHMARK(BM_VillageFrame)->Arg(kSceneVillagers)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrpg
