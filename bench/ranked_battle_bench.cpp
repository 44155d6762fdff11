// Frame cost of a ranked battle: eleven soldiers of every class on each side, both heroes on
// the field, the soldiers finding, chasing and striking one another, their arrows, bombs,
// magic balls and healing shots flying, the opponent hero (the rival with its pets) fighting
// too, the scoreboard and the result keeper. Nobody falls:
// a unit below half its HP is topped up after the frame, so every frame has both whole
// armies fighting.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "core/state/data_manager.h"
#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "ranked/hexagon_soldiers.h"
#include "scenes/ranked_battle_scene.h"

namespace vrpg {
namespace {

constexpr int kSocketClasses[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0};

struct RankedBenchStage {
    LogCapture quiet;
    std::filesystem::path folder;
    Engine engine;

    RankedBenchStage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine.Service<Application>().SetPersistentDataPath(folder.string());
        if (std::string error = engine.Service<ContentTables>().Load(VRPG_CONTENT_DIR); !error.empty())
            throw std::runtime_error(error);
        engine.scenes().Register(56, kRankedBattleSceneName, BuildRankedBattleScene);
        Setup();
    }
    ~RankedBenchStage() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void Setup() {
        engine.LoadSceneNow(56);
        PlayerBaseData& p = *DataManager::Instance()->_playerData;
        p.currentLevel = 20;
        p.currentWeaponAttack = 30;
        HexagonBaseData& h = *DataManager::Instance()->_hexagonData;
        h.hexagonUserLevel = 20;
        h.hexagonWeaponAttack = 30;
        for (size_t i = 0; i < std::size(kSocketClasses); ++i) {
            h.hexagonFriendlySockets[i] = h.hexagonUserSockets[i] = kSocketClasses[i];
            h.hexagonFriendlyProperty[i] = h.hexagonUserProperty[i] = static_cast<int>(i % 3);
        }
        // The sockets are read on the first frame, as the scene opens.
        engine.Step();
        engine.FindWithTag("Player")->GetComponent<BattleAllyState>()->isInfinite = true;
        rivals = engine.FindObjectsOfType<HexagonEnemisBattleProcess>();
        own = engine.FindObjectsOfType<HexagonFriendlyBattleProcess>();
        rivalHero = engine.Find("PVPPlayer_Root")->GetComponent<EnemyDieResult>();
        for (int i = 0; i < 240; ++i) {  // the start delays are over and the armies have met
            engine.Step();
            TopUp();
        }
    }
    void TopUp() {
        for (HexagonEnemisBattleProcess* s : rivals)
            if (EnemyDieResult* r = s->eResult.get(); r && r->currentHp < r->maxHp / 2)
                r->currentHp = r->maxHp;
        if (EnemyDieResult* r = rivalHero; r && r->currentHp < r->maxHp / 2) r->currentHp = r->maxHp;
        for (HexagonFriendlyBattleProcess* s : own)
            if (BattleAllyState* r = s->hState.get(); r && r->currentHp < r->maxHp / 2)
                r->currentHp = r->maxHp;
    }
    std::vector<HexagonEnemisBattleProcess*> rivals;
    std::vector<HexagonFriendlyBattleProcess*> own;
    EnemyDieResult* rivalHero = nullptr;
};

void BM_RankedBattleFrame_11Against11(benchmark::State& state) {
    RankedBenchStage stage;
    for (auto _ : state) {
        stage.engine.Step();
        stage.TopUp();
    }
    state.counters["units"] = static_cast<double>(stage.rivals.size() + stage.own.size());
    state.counters["objects"] = static_cast<double>(stage.engine.objectCount());
}
BENCHMARK(BM_RankedBattleFrame_11Against11)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrpg
