// Frame cost of a stage fight: the hero against a crowd of melee enemies (the argument: 30,
// 300, 3,000) that chase it, swing at it and take its swings, with damage numbers, the enemy
// list, lock-on and the stage's battle HUD; and against a boss with its skills among 20 ranged
// enemies and their shots; and the whole party (golem, magicmon and dog beside the hero)
// against 30 melee enemies, also with every ally skill object alive at once. The party never falls and a
// fallen enemy is replaced, so every frame has the whole crowd; the crowd stands at one density whatever its
// size, and the drops the hero never walks to are cleared each frame, so a figure does not depend on how long
// the benchmark ran.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "combat/health/battle_ally_state.h"
#include "combat/health/enemy_die_result.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/tables/content_tables.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/ally_skills.h"
#include "prefabs/battle_hud.h"
#include "prefabs/boss_enemies.h"
#include "prefabs/ranged_enemies.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_party.h"
#include "skills/golem/iron_golem_roket.h"
#include "skills/hud/ui_interface_manager.h"
#include "skills/projectiles/lobbed_shot.h"

namespace vrpg {
namespace {

constexpr int kEnemies = 30;

struct BattleBenchStage {
    LogCapture quiet;
    std::filesystem::path folder;
    Engine engine;
    std::vector<Prefab> mix;  // spawned in turn
    int crowd = 0;
    GameObject* hero = nullptr;
    int spawned = 0;

    float enemyHp = 1.5f;  // the enemies' HP factor

    BattleBenchStage(std::vector<Prefab> kinds, int count, bool withAllies = false, float hpValue = 1.5f)
        : mix(std::move(kinds)), crowd(count), enemyHp(hpValue) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vrpg-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine.Service<Application>().SetPersistentDataPath(folder.string());
        if (std::string error = engine.Service<ContentTables>().Load(VRPG_CONTENT_DIR); !error.empty())
            throw std::runtime_error(error);
        GameObject* state = NewObject("DataManager");
        BuildStateObject(*state);
        PlayerBaseData& p = *state->GetComponent<PlayerBaseData>();
        p.selectLanguage = 2;
        p.currentLevel = 20;
        p.currentWeaponAttack = 12;
        p.currentCriticalAmount = 5;
        p.quest_SelectNumber = 1;
        if (withAllies) {
            p.golem_SelectNumber = 3;
            p.golem_Level[2] = 10;
            p.magicmon_SelectNumber = 2;
            p.magicmon_Level[1] = 10;
            p.magicmon_CurrentMp[1] = 80;
        }

        GameObject& party = BuildStageParty({}, withAllies);
        hero = &party.transform().Find("Player")->gameObject();
        for (NavMeshAgent* agent : party.GetComponentsInChildren<NavMeshAgent>(true)) agent->SetEnabled(true);
        hero->GetComponent<BattleAllyState>()->isInfinite = true;
        BuildBattleHud().GetComponent<UI_InterFaceManager>()->isInfinite = true;
        places.resize(static_cast<size_t>(crowd));
        for (int place = 0; place < crowd; ++place) Spawn(place);
        engine.RunFrames(120);  // everyone has closed in, the golem and magicmon are in
        if (GameObject* golem = engine.FindWithTag("Golem"))
            golem->GetComponent<BattleAllyState>()->isInfinite = true;
    }
    ~BattleBenchStage() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // One place of the crowd each, filled again when its enemy falls.
    std::vector<Ref<EnemyDieResult>> places;

    // A sunflower disc round the hero: place k at radius sqrt(36 + 2.13 k), so 30 fill the
    // ring from 6 to 10 and a larger crowd spreads out at the same density.
    void Spawn(int place) {
        float angle = static_cast<float>(place) * 2.39996f;
        float radius = std::sqrt(36 + 2.13f * static_cast<float>(place));
        ++spawned;
        const Prefab& kind = mix[static_cast<size_t>(spawned) % mix.size()];
        GameObject* anchor = Instantiate(kind, {radius * std::cos(angle), 0, radius * std::sin(angle)},
                                         Quaternion::identity());
        anchor->GetComponentInChildren<NavMeshAgent>(true)->SetEnabled(true);
        auto* record = anchor->GetComponentInChildren<EnemyDieResult>();
        record->currentLevel = 20;
        record->hpValue = enemyHp;
        places[static_cast<size_t>(place)] = record;
    }
    void KeepTheCrowd() {
        for (int place = 0; place < crowd; ++place) {
            EnemyDieResult* record = places[static_cast<size_t>(place)].get();
            if (!record || record->isDie) Spawn(place);
        }
        for (GameObject* drop : engine.FindGameObjectsWithTag(kItemTag)) engine.Destroy(drop);
    }
};

void Fight(benchmark::State& state, std::vector<Prefab> mix, int count, bool withAllies = false) {
    BattleBenchStage stage(std::move(mix), count, withAllies);
    const int before = stage.spawned;  // replacements counted from here
    for (auto _ : state) {
        stage.engine.Step();
        stage.KeepTheCrowd();
    }
    state.counters["replaced"] =
        benchmark::Counter(static_cast<double>(stage.spawned - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(stage.engine.objectCount());
}

void BM_BattleFrame_HeroAndMelee(benchmark::State& state) {
    Fight(state, {MeleeEnemyPrefab(*FindMeleeKind("Goblin"))}, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BattleFrame_HeroAndMelee)->Arg(kEnemies)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame_PartyAnd30Melee(benchmark::State& state) {
    Fight(state, {MeleeEnemyPrefab(*FindMeleeKind("Goblin"))}, kEnemies, true);
}
BENCHMARK(BM_BattleFrame_PartyAnd30Melee)->Unit(benchmark::kMicrosecond);

// Every ally skill object at once: one of each golem skill object and every level of every
// magicmon kind's skill, each made again as soon as it has gone, so that the lobbed and
// short-lived ones are always in the air beside the long-lived rings, bombs, tornados and
// clones.
struct AllySkillField {
    std::vector<Prefab> templates;
    std::vector<Ref<GameObject>> alive;
    GameObject* launch = nullptr;
    GameObject* aim = nullptr;
    Transform* hero = nullptr;

    explicit AllySkillField(GameObject& heroObject) : hero(&heroObject.transform()) {
        templates = GolemSkillObjectPrefabs();
        for (int kind = 1; kind <= 8; ++kind)
            for (const Prefab& p : MagicmonSkillPrefabs(kind)) templates.push_back(p);
        launch = NewObject("BenchLaunch");
        aim = NewObject("BenchAim");
        alive.resize(templates.size());
    }
    void Keep() {
        launch->transform().SetPosition(hero->position() + Vector3{0, 2, 0});
        aim->transform().SetPosition(hero->position() + Vector3{0, 0, 7});
        for (size_t i = 0; i < templates.size(); ++i) {
            if (alive[i]) continue;
            const float angle = static_cast<float>(i) * 0.9f;
            GameObject* made = Instantiate(
                templates[i], hero->position() + Vector3{3 * std::cos(angle), 0.5f, 3 * std::sin(angle)},
                Quaternion::Euler(0, 20.0f * static_cast<float>(i), 0));
            if (auto* agent = made->GetComponentInChildren<NavMeshAgent>(true)) agent->SetEnabled(true);
            if (auto* lob = made->GetComponentInChildren<LobbedShot>(true)) {
                lob->StartPos = launch;
                lob->DestPos = aim;
            }
            if (auto* rocket = made->GetComponentInChildren<IronGolem_Roket>(true)) {
                rocket->centerPoint = aim;
                rocket->attackAreaRadius = 3;
            }
            alive[i] = made;
        }
    }
};

void BM_BattleFrame_PartyEveryAllySkillObjectAnd30Melee(benchmark::State& state) {
    // Enemies tough enough to stand in the storm, so that the frame is the skill objects' and
    // not that of a field filling with loot.
    BattleBenchStage stage({MeleeEnemyPrefab(*FindMeleeKind("Goblin"))}, kEnemies, true, 200);
    AllySkillField field(*stage.hero);
    field.Keep();
    stage.engine.RunFrames(60);        // the barrages have made their sub-shots and clones
    const int before = stage.spawned;  // replacements counted from here
    for (auto _ : state) {
        stage.engine.Step();
        stage.KeepTheCrowd();
        field.Keep();
    }
    state.counters["replaced"] =
        benchmark::Counter(static_cast<double>(stage.spawned - before), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(stage.engine.objectCount());
}
BENCHMARK(BM_BattleFrame_PartyEveryAllySkillObjectAnd30Melee)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame_HeroBossAnd20Ranged(benchmark::State& state) {
    std::vector<Prefab> mix = {BossEnemyPrefab(*FindBossKind("Lich"))};
    for (int i = 0; i < 10; ++i) {
        mix.push_back(RangedEnemyPrefab(*FindRangedKind("SkeletonArcher")));
        mix.push_back(RangedEnemyPrefab(*FindRangedKind("DarkMage")));
    }
    Fight(state, mix, static_cast<int>(mix.size()));
}
BENCHMARK(BM_BattleFrame_HeroBossAnd20Ranged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vrpg
