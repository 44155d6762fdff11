// Frame cost of the village: 23 villagers resting, walking and running their routes, the
// avatar in a talk with one of them (the villager windows asked for every frame), the
// currency display with its event clock, the shop keeper calling and serving customers, the
// venture screens polling their windows, the quest board and the open gate.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/state/data_manager.h"
#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "scenes/village_scene.h"

namespace vrpg {
namespace {

struct VillageBench {
    LogCapture quiet;
    std::filesystem::path folder;
    Engine engine;

    VillageBench() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        Application& app = engine.Service<Application>();
        app.SetPersistentDataPath(folder.string());
        app.SetInternetReachability(NetworkReachability::NotReachable);
        if (std::string error = engine.Service<ContentTables>().Load(VRPG_CONTENT_DIR); !error.empty())
            throw std::runtime_error(error);
        engine.scenes().Register(kVillageSceneIndex, kVillageSceneName, BuildVillageScene);
        engine.LoadSceneNow(kVillageSceneIndex);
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
    VillageBench village;
    for (auto _ : state) village.engine.Step();
}
BENCHMARK(BM_VillageFrame);

}  // namespace
}  // namespace vrpg
