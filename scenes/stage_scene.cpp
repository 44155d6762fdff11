#include "scenes/stage_scene.h"

#include <map>
#include <string>
#include <vector>

#include "combat/party/battle_player.h"
#include "core/scene/tags.h"
#include "core/state/data_manager.h"
#include "core/tables/content_tables.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/battle_hud.h"
#include "prefabs/field_quest_npc.h"
#include "prefabs/party_allies.h"
#include "prefabs/quest_groups.h"
#include "prefabs/ranged_enemies.h"
#include "prefabs/rival.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_party.h"
#include "scenes/battle_scene_parts.h"
#include "scenes/final_stage.h"
#include "scenes/scene_point.h"
#include "scenes/stage_boss.h"
#include "scenes/stage_catalogue.h"
#include "scenes/stage_props.h"
#include "scenes/walkable_area.h"
#include "stages/quests/quest_manager.h"
#include "stages/spawn_monster.h"
#include "stages/stage_manager.h"

namespace vrpg {
namespace {

// The party's three spawn points (the quest's SpawnPoint picks one) within sight of the quest
// point, where the quest's group stands, and four monster groups further out on the field.
constexpr Vector3 kPartyStart{0, 0, -8};
constexpr Vector3 kSpawnPoints[] = {{0, 0, -2}, {-12, 0, 4}, {12, 0, 4}};
constexpr Vector3 kQuestPoint{0, 0, 16};
constexpr Vector3 kMonsterGroups[] = {{-24, 0, -16}, {24, 0, -16}, {-24, 0, 36}, {24, 0, 36}};
constexpr float kGroupSearchRange = 12;
constexpr int kMonstersPerGroup = 3;
constexpr int kSpareTargets = 2;  // a hunt places a couple more than it asks for
// Spots where hidden items may lie for the dog to dig up, round the party's spawn points.
constexpr Vector3 kHiddenItemSpots[] = {{-4, 0, 2},  {4, 0, 2},   {-8, 0, 8},  {8, 0, 8},
                                        {0, 0, 6},   {-16, 0, 6}, {16, 0, 6},  {-10, 0, -4},
                                        {10, 0, -4}, {0, 0, -6},  {-6, 0, 12}, {6, 0, 12}};
constexpr int kHiddenItems = 6;
// Where the rival may come in: beyond the quest point, in chase range of the spawn points.
constexpr Vector3 kRivalPoints[] = {{0, 0, 30}, {-20, 0, 26}, {20, 0, 26}};

void AddMonsterGroups(StageManager& stage) {
    for (size_t g = 0; g < std::size(kMonsterGroups); ++g) {
        GameObject* o = NewPoint("MonsterGroup" + std::to_string(g), kMonsterGroups[g]);
        auto& spawner = o->AddComponent<SpawnMonster>();
        spawner.searchRange = kGroupSearchRange;
        spawner.monsters = {stage.normalMonsters[0], stage.normalMonsters[1]};
        for (int i = 0; i < kMonstersPerGroup; ++i)
            spawner.secondPoints.push_back(NewPoint(
                "MonsterPoint" + std::to_string(i),
                kMonsterGroups[g] + Vector3(3.0f * static_cast<float>(i) - 3, 0, 2), &o->transform()));
        stage.monsterGroupPoints.push_back(&spawner);
    }
}

// The group of one quest row, or none when its target is no melee or ranged kind nor supplies
// (a boss is placed by the stage set-up).
Prefab QuestGroupOf(const QuestDataList::Param& quest, const StageInfo& stage) {
    if (quest.TargetID.rfind("Supply", 0) == 0) {
        const MeleeKind* guard = FindMeleeKind(stage.kinds.front());
        return guard ? SupplyQuestGroup(quest.TargetID, quest.TargetAmount + 1, *guard) : nullptr;
    }
    if (const MeleeKind* kind = FindMeleeKind(quest.TargetID))
        return HuntQuestGroup(*kind, quest.TargetID, quest.TargetAmount + kSpareTargets);
    if (const RangedKind* kind = FindRangedKind(quest.TargetID))
        return HuntQuestGroup(RangedEnemyPrefab(*kind), quest.TargetID, quest.TargetAmount + kSpareTargets);
    return nullptr;
}

// The hunts that start at the stage's second spawn point bring the stage's field-quest NPC.
constexpr int kNpcSpawnPoint = 1;

Prefab QuestGroupFor(const QuestDataList::Param& quest, const StageInfo& stage) {
    Prefab group = QuestGroupOf(quest, stage);
    if (!group || quest.SpawnPoint != kNpcSpawnPoint || quest.TargetID.rfind("Supply", 0) == 0) return group;
    static const auto npcs = [] {
        std::map<int, Prefab> made;
        for (const StageInfo& s : StageCatalogue())
            made[s.number] = FieldQuestNpcPrefab(FieldQuestNpcOfStage(s.number));
        return made;
    }();
    return WithFieldQuestNpc(group, npcs.at(stage.number));
}

void AddQuestGroups(QuestManager& quests, const StageInfo& stage) {
    const DataTables& tables = Engine::Current()->Service<ContentTables>().tables();
    const auto& rows = tables.questData.sheets.empty() ? std::vector<QuestDataList::Param>{}
                                                       : tables.questData.sheets.front().list;
    for (size_t q = 0; q < rows.size(); ++q) {
        if (rows[q].StageNumber != stage.number) continue;
        if (Prefab group = QuestGroupFor(rows[q], stage)) {
            quests.questIndex.push_back(static_cast<int>(q));
            quests.questGroups.push_back(group);
        }
    }
}

}  // namespace

void BuildStageScene(const StageInfo& stage) {
    BuildStateObject(*NewObject("DataManager"));
    NewObject("Ground_" + stage.name);

    GameObject& party = BuildStageParty(kPartyStart);
    GameObject& hero = party.transform().Find("Player")->gameObject();
    BuildBattleCamera(hero);
    BuildSoundManager("Stage_" + stage.name);
    GameObject& hud = BuildBattleHud();

    GameObject* root = NewObject("StageManager");
    auto& manager = root->AddComponent<StageManager>();
    auto& quests = root->AddComponent<QuestManager>();
    manager.itemLength = stage.itemLength;
    manager.expMaxLimitLevel = stage.expMaxLimitLevel;
    manager.playerAllRoot = &party;
    // The hero's agent first, then the allies' points and the dog.
    manager.agents = {hero.GetComponent<NavMeshAgent>()};
    for (NavMeshAgent* agent : party.GetComponentsInChildren<NavMeshAgent>(true))
        if (&agent->gameObject() != &hero) manager.agents.push_back(agent);
    manager.hideItemPrefab = HiddenItemPrefab();
    manager.hideitemAmount = kHiddenItems;
    for (size_t i = 0; i < std::size(kHiddenItemSpots); ++i)
        manager.hideItemPoints.push_back(NewPoint("HideItemPoint" + std::to_string(i), kHiddenItemSpots[i]));
    for (size_t i = 0; i < std::size(kSpawnPoints); ++i)
        manager.playerSpawnPoints.push_back(
            NewPoint("PlayerSpawnPoint" + std::to_string(i), kSpawnPoints[i]));
    for (const std::string& id : stage.kinds)
        if (const MeleeKind* kind = FindMeleeKind(id))
            manager.normalMonsters.push_back(MeleeEnemyPrefab(*kind));
    if (manager.normalMonsters.size() < 2) {
        Log::Error("Stage " + stage.name + " has fewer than two monster kinds");
        return;
    }
    if (stage.rival) {
        manager.pvpAllRoot = RivalPrefab(DamageNumberPrefab(false));
        for (size_t i = 0; i < std::size(kRivalPoints); ++i)
            manager.pvpPoints.push_back(NewPoint("PVPPoint" + std::to_string(i), kRivalPoints[i]));
    }
    AddMonsterGroups(manager);
    AddStageProps(manager, stage);
    if (stage.number == kLastStage) AddFinalStage(hud);
    AddStageBoss(manager, stage);
    quests.questPoint = NewPoint("QuestPoint", kQuestPoint);
    NewObject("NPCQuestRoot")->SetTag(kNpcQuestRootTag);
    AddQuestGroups(quests, stage);
    // The quest's group comes at the quest point once the stage starts.
    std::vector<Vector3> questReach;
    for (Vector3 p : QuestGroupReach()) questReach.push_back(kQuestPoint + p);
    SetWalkableAreaFromLayout(questReach);
}

void RegisterStageScenes(SceneRegistry& scenes) {
    for (const StageInfo& stage : StageCatalogue())
        scenes.Register(stage.number, stage.name, [&stage] { BuildStageScene(stage); });
}

}  // namespace vrpg
