#include "scenes/ranked_battle_scene.h"

#include <string>

#include "combat/health/battle_ally_state.h"
#include "core/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/battle_hud.h"
#include "prefabs/ranked_battle_screen.h"
#include "prefabs/ranked_opponent.h"
#include "prefabs/ranked_soldiers.h"
#include "prefabs/stage_party.h"
#include "ranked/hexagon_battle_manager.h"
#include "ranked/hexagon_result_manager.h"
#include "ranked/hexagon_spawn_manager.h"
#include "ranked/hexagon_user_data.h"
#include "scenes/battle_scene_parts.h"
#include "scenes/walkable_area.h"
#include "skills/hud/ui_interface_manager.h"

namespace vrpg {
namespace {

// The field runs along z: the player's side below 0, the opponent's above. Each army
// stands in two ranks of five and a sixth behind; the opponent has two spare points, so
// its soldiers stand differently from battle to battle.
constexpr Vector3 kPartyOrigin{0, 0, -40};
constexpr Vector3 kPartyStart{0, 0, -18};
constexpr Vector3 kOpponentHeroPoint{0, 0, 18};
constexpr int kOpponentPoints = kArmySockets + 2;

Vector3 RankPoint(int index, float side) {
    const int rank = index / 5, file = index % 5;
    const float x = rank == 2 ? 0.0f : -8.0f + 4.0f * static_cast<float>(file) + (rank == 1 ? 2.0f : 0.0f);
    return {x, 0, side * (10.0f + 3.0f * static_cast<float>(rank))};
}

GameObject* Point(const std::string& name, Vector3 at, float yaw, Transform* parent) {
    GameObject* p = NewObject(name, parent);
    p->transform().SetPosition(at);
    p->transform().SetEulerAngles({0, yaw, 0});
    return p;
}

void BuildSpawner(GameObject& root) {
    // The keeper first: the spawner ends with the scoreboard, which the keeper writes.
    auto& result = root.AddComponent<HexagonResultManager>();
    (void)result;
    auto& spawner = root.AddComponent<HexagonSpawnManager>();
    for (int i = 0; i < kArmySockets; ++i)
        spawner.friendlyPoints.push_back(
            Point("FriendlyPoint" + std::to_string(i), RankPoint(i, -1), 0, &root.transform()));
    for (int i = 0; i < kOpponentPoints; ++i) {
        Vector3 at = i < kArmySockets ? RankPoint(i, 1) : Vector3(i == kArmySockets ? -6.0f : 6.0f, 0, 16);
        spawner.userPoints.push_back(Point("UserPoint" + std::to_string(i), at, 180, &root.transform()));
        spawner.randomNumber.push_back(i);
    }
    for (int c = 0; c < kRankedSoldierClasses; ++c) {
        spawner.friendlySoldiers.push_back(RankedSoldierPrefab(true, c));
        spawner.userSoldiers.push_back(RankedSoldierPrefab(false, c));
    }
}

}  // namespace

void BuildRankedBattleScene() {
    BuildStateObject(*NewObject("DataManager"));
    NewObject("Ground_HexagonBattle");

    GameObject& party = BuildStageParty(kPartyOrigin);
    GameObject& hero = party.transform().Find("Player")->gameObject();
    // The result keeper answers the hero's death, not the stage's end window.
    hero.GetComponent<BattleAllyState>()->isNoHome = true;
    GameObject& camera = BuildBattleCamera(hero);
    BuildSoundManager("HexagonBattle").SetName("BGMManager");
    GameObject& ui = BuildBattleHud();
    ui.GetComponent<UI_InterFaceManager>()->isNotUseFoodTime = true;
    // A ranked battle has no quest: the status bar's quest line stays off.
    if (Transform* bar = ui.transform().Find("StatusBar"))
        for (const char* line : {"QuestText", "QuestGauge"})
            if (Transform* t = bar->Find(line)) t->gameObject().SetActive(false);

    GameObject* start = NewObject("PlayerPosition");
    start->transform().SetPosition(kPartyStart);
    auto& manager = NewObject("HexagonBattleManager")->AddComponent<HexagonBattleManager>();
    manager.playerAllRoot = &party;
    manager.playerPosition = start;
    manager.agents = {hero.GetComponent<NavMeshAgent>()};
    for (NavMeshAgent* agent : party.GetComponentsInChildren<NavMeshAgent>(true))
        if (&agent->gameObject() != &hero) manager.agents.push_back(agent);

    PlaceOpponentHero(kOpponentHeroPoint);

    GameObject* spawn = NewObject(kSpawnManagerName);
    BuildSpawner(*spawn);
    Transform* dog = party.transform().Find("Dog_Root");
    BuildRankedBattleScreen(ui, *spawn->GetComponent<HexagonResultManager>(), hero,
                            dog ? &dog->gameObject() : nullptr, camera);
    SetWalkableAreaFromLayout();
}

}  // namespace vrpg
