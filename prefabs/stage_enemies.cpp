/*
 * Turns the generic fighter bodies into stage enemies. A MeleeKind row supplies the name row,
 * speed and chase radius; BuildKind applies them on top of one shared melee template, and
 * StampStageKind adds what stage enemies have in common. Bodies without a melee brain go through
 * the same stamp by way of BuildStageEnemyBody. Templates are kept in static storage, so later
 * requests return the one already made.
 */
#include "prefabs/stage_enemies.h"

#include <map>

#include "combat/enemies/enemy_ai_melee.h"
#include "combat/health/enemy_die_result.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/battle_fighters.h"
#include "stages/follow_object.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {
namespace {

const Prefab& BaseMelee() {
    static const Prefab number = DamageNumberPrefab(false);
    static const Prefab base = MeleeEnemyPrefab(number);
    return base;
}

void BuildKind(GameObject& root, const MeleeKind& kind) {
    // The base template has to be built first, because it creates the child "Enemy" that the next
    // line looks up and the stamp then modifies.
    BaseMelee()->build(root);
    GameObject& body = root.transform().Find("Enemy")->gameObject();
    body.GetComponent<EnemyAI_Melee>()->chaseRadius = kind.chaseRadius;
    StampStageKind(root, body, kind.id, kind.nameIndex, kind.speed);
}

}  // namespace

GameObject& BuildStageEnemyBody(GameObject& root, const std::string& id, int nameIndex, float speed) {
    static const Prefab number = DamageNumberPrefab(false);
    GameObject& body = BuildEnemyBody(root, number);
    StampStageKind(root, body, id, nameIndex, speed);
    return body;
}

// The body must already carry a NavMeshAgent and an EnemyDieResult, as both are used without a
// null check. Run this once per body, since each call adds another quest counter, marker set and
// distance switch.
void StampStageKind(GameObject& root, GameObject& body, const std::string& id, int nameIndex, float speed) {
    auto* agent = body.GetComponent<NavMeshAgent>();
    agent->speed = speed;
    agent->SetEnabled(false);  // the spawner switches it on
    body.GetComponent<EnemyDieResult>()->nameIndex = nameIndex;
    auto& quest = body.AddComponent<QuestCheckProcess>();
    quest.questId = id;
    AddMinimapMarkers(quest);
    // The switch hangs under the root, not the body, and keeps up with the body through its follow
    // target.
    NewObject("DistanceSwitch", &root.transform())->AddComponent<FollowObject>().target = &body;
}

void AddMinimapMarkers(QuestCheckProcess& quest) {
    GameObject* markers = NewObject("Minimap", &quest.transform());
    // The order of the names fixes the index of each marker in minimapImages: 0 ordinary, 1 quest,
    // 2 field quest.
    for (const char* name : {"MarkerOrdinary", "MarkerQuest", "MarkerNpcQuest"}) {
        GameObject* marker = NewObject(name, &markers->transform());
        marker->SetActive(false);
        quest.minimapImages.push_back(marker);
    }
}

const std::vector<MeleeKind>& MeleeKinds() {
    // The name rows have gaps, so a kind's place in this list is not its nameIndex: "GiantBat" is
    // at position 7 but uses row 8.
    static const std::vector<MeleeKind> kinds = {
        {"Slime", 0, 4.5f, 10},      {"RedSlime", 1, 5, 11},     {"WildHare", 2, 6.5f, 12},
        {"Wolf", 3, 7, 14},          {"Boar", 4, 6.5f, 12},      {"Toadstool", 5, 4, 9},
        {"Goblin", 6, 6, 12},        {"GiantBat", 8, 7, 13},     {"CaveSpider", 9, 6.5f, 12},
        {"Bandit", 10, 6, 13},       {"Skeleton", 12, 5.5f, 12}, {"Zombie", 14, 4, 10},
        {"Ghost", 15, 5.5f, 13},     {"Scorpion", 16, 6, 12},    {"SandWorm", 17, 5, 11},
        {"Mummy", 18, 4.5f, 11},     {"Lizardman", 19, 6, 13},   {"FrogWarrior", 20, 6, 12},
        {"IceWolf", 21, 7, 14},      {"Yeti", 22, 5.5f, 12},     {"FireImp", 24, 6.5f, 13},
        {"LavaGolem", 25, 4.5f, 11}, {"Orc", 26, 6, 13},         {"Troll", 28, 5, 12},
        {"Harpy", 29, 7, 14},        {"DarkKnight", 30, 6, 14},  {"Gargoyle", 32, 6, 13},
        {"Minotaur", 33, 6.5f, 14},  {"Treant", 34, 4, 10},      {"Drake", 35, 6.5f, 14},
    };
    return kinds;
}

const MeleeKind* FindMeleeKind(std::string_view id) {
    // The id must match exactly, including case, and an unknown id gives null. A returned pointer
    // stays valid because the list is static and constant.
    for (const MeleeKind& k : MeleeKinds())
        if (k.id == id) return &k;
    return nullptr;
}

const Prefab& MeleeEnemyPrefab(const MeleeKind& kind) {
    static std::map<std::string, Prefab> made;
    // Indexing the map inserts an empty Prefab for a new id, which the test below then fills. The
    // id alone is the key, so a second kind with the same id but another speed would get the first
    // one's template. Map entries don't move on insertion, so returned references stay good.
    Prefab& p = made[kind.id];
    if (!p) p = MakePrefab(kind.id, [kind](GameObject& root) { BuildKind(root, kind); });
    return p;
}

const Prefab& TutorialMonsterPrefab() {
    // The dummy is kept out of MeleeKinds, so FindMeleeKind does not find "TutorialDummy".
    static const MeleeKind dummy{"TutorialDummy", 47, 4, 12};
    static const Prefab p = MakePrefab("TutorialMonster", [](GameObject& root) { BuildKind(root, dummy); });
    return p;
}

}  // namespace vrpg
