/*
 * Builds both armies when the ranked battle's spawner starts. Start looks up the shared data,
 * shuffles the opponent's points and then spawns socket by socket, counting the soldiers that
 * really appear. Each soldier is told its socket number, which its own death later uses to empty
 * that socket, and HexagonResultManager is called once the counts are complete.
 */
#include "ranked/hexagon_spawn_manager.h"

#include <string>

#include "core/scene/scene_links.h"
#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "ranked/hexagon_result_manager.h"
#include "ranked/hexagon_soldiers.h"
#include "ranked/hexagon_user_data.h"

namespace vrpg {

void HexagonSpawnManager::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonSpawnManager");
    hdata = FindOnTag<HexagonBaseData>(kDataManagerTag, "HexagonSpawnManager");
    rManager = GetComponent<HexagonResultManager>();
    // The order matters: SpawnSoldier reads the shuffled randomNumber to place the opponent's
    // army.
    RandomNumber();
    SpawnSoldier();
}

void HexagonSpawnManager::RandomNumber() {
    const int n = static_cast<int>(randomNumber.size());
    for (int i = 0; i < n; ++i) randomNumTemp.push_back(i);
    for (int& entry : randomNumber) {
        // Drawing from a shrinking pool gives each point once. With three points and draws 1, 1, 0
        // the pool goes 0 1 2, then 0 2, then 0, and the order is 1, 2, 0.
        const int k = Random::Range(0, static_cast<int>(randomNumTemp.size()));
        entry = randomNumTemp[static_cast<size_t>(k)];
        randomNumTemp.erase(randomNumTemp.begin() + k);
    }
    randomNumTemp.clear();
}

GameObject* HexagonSpawnManager::Spawn(const std::vector<Prefab>& templates, int soldierClass,
                                       GameObject* point) {
    // A code outside the classes (5 is an empty socket) spawns nothing.
    if (soldierClass < kWorrior || soldierClass >= kEmptySocket) return nullptr;
    const auto c = static_cast<size_t>(soldierClass);
    if (c >= templates.size() || !templates[c] || !point) {
        Log::Error("HexagonSpawnManager: no template or point for soldier class " +
                   std::to_string(soldierClass));
        return nullptr;
    }
    return Instantiate(templates[c], point->transform().position(), point->transform().rotation());
}

void HexagonSpawnManager::SpawnSoldier() {
    HexagonBaseData* h = hdata.get();
    if (!h) return;
    h->hexagonFriendlyTotalCount = 0;
    h->hexagonUserTotalCount = 0;
    const size_t sockets = std::min(friendlyPoints.size(), static_cast<size_t>(kArmySockets));
    for (size_t i = 0; i < sockets; ++i) {
        if (GameObject* o = Spawn(friendlySoldiers, h->hexagonFriendlySockets[i], friendlyPoints[i].get()))
            if (auto* soldier = o->GetComponentInChildren<HexagonFriendlyBattleProcess>(true)) {
                soldier->socketIndex = static_cast<int>(i);
                // Only a spawned soldier with its battle component counts; a filled socket whose
                // template or point is missing adds nothing.
                h->hexagonFriendlyTotalCount += 1;
            }
        GameObject* point = nullptr;
        if (i < randomNumber.size()) {
            const int p = randomNumber[i];
            if (p >= 0 && static_cast<size_t>(p) < userPoints.size())
                point = userPoints[static_cast<size_t>(p)].get();
        }
        if (GameObject* o = Spawn(userSoldiers, h->hexagonUserSockets[i], point))
            if (auto* soldier = o->GetComponentInChildren<HexagonEnemisBattleProcess>(true)) {
                soldier->socketIndex = static_cast<int>(i);
                h->hexagonUserTotalCount += 1;
            }
    }
    // Each side's hero.
    h->hexagonFriendlyTotalCount += 1;
    h->hexagonUserTotalCount += 1;
    // The counts are complete only here; with two empty armies each stands at 1, for the hero.
    if (rManager) rManager->ScoreProcess();
}

}  // namespace vrpg
