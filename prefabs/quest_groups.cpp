#include "prefabs/quest_groups.h"

#include <cmath>
#include <vector>

#include "core/scene/tags.h"
#include "engine/core/engine.h"
#include "engine/math/mathf.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_loot.h"
#include "stages/quests/normal_quest_item_process.h"
#include "stages/quests/quest_check_process.h"
#include "stages/quests/quest_group_process.h"

namespace vrpg {
namespace {

std::vector<Ref<GameObject>> Ring(GameObject& root, const std::string& name, int count, float radius) {
    std::vector<Ref<GameObject>> points;
    for (int i = 0; i < count; ++i) {
        float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
        GameObject* p = root.engine().NewObject(name + std::to_string(i), &root.transform());
        p->transform().SetLocalPosition({radius * std::cos(angle), 0, radius * std::sin(angle)});
        points.push_back(p);
    }
    return points;
}

// A hunt's targets come at the hero several at a time, so each is half as tough as a roaming
// monster of its level: a hero fresh from the tutorial can finish the first hunts.
constexpr float kHuntTargetHp = 0.5f;

QuestGroupProcess& GroupRoot(GameObject& root) {
    root.SetTag(kQuestRootTag);
    return root.AddComponent<QuestGroupProcess>();
}

constexpr Vector3 kNpcSpot{-14, 0, -8};  // from the group's centre
// A wide ring far to the west, out of the group's targets' chase: its points lie about 9
// apart, so the hero meets the field quest's enemies a few at a time.
constexpr Vector3 kNpcQuestArea{-64, 0, -4};
constexpr int kNpcQuestPoints = 10;  // the largest count a field quest asks for
constexpr float kNpcQuestRadius = 14;

// The crates' and the hunt's rings are the narrower ones around the centre.
constexpr float kCrateRingRadius = 10;
constexpr float kHuntRingRadius = 8;

}  // namespace

std::vector<Vector3> QuestGroupReach() {
    const float r = kNpcQuestRadius;
    std::vector<Vector3> reach{kNpcSpot, kNpcQuestArea + Vector3(-r, 0, -r), kNpcQuestArea + Vector3(r, 0, r),
                               kNpcQuestArea + Vector3(-r, 0, r), kNpcQuestArea + Vector3(r, 0, -r)};
    for (float ring : {kCrateRingRadius, kHuntRingRadius})
        for (Vector3 corner : {Vector3(-ring, 0, -ring), Vector3(ring, 0, ring)}) reach.push_back(corner);
    return reach;
}

Prefab WithFieldQuestNpc(const Prefab& group, const Prefab& npc) {
    return MakePrefab(group->name, [group, npc](GameObject& root) {
        group->build(root);
        auto* quest = root.GetComponent<QuestGroupProcess>();
        if (!quest) return;
        GameObject* spot = root.engine().NewObject("NpcPoint", &root.transform());
        spot->transform().SetLocalPosition(kNpcSpot);
        quest->npcCharacter = npc;
        quest->npcCharacterPoint = spot;
        GameObject* area = root.engine().NewObject("NpcQuestArea", &root.transform());
        area->transform().SetLocalPosition(kNpcQuestArea);
        quest->npcQuestPoint = Ring(*area, "NpcQuestPoint", kNpcQuestPoints, kNpcQuestRadius);
    });
}

Prefab HuntQuestGroup(const MeleeKind& kind, const std::string& questId, int count) {
    return HuntQuestGroup(MeleeEnemyPrefab(kind), questId, count);
}

Prefab HuntQuestGroup(const Prefab& enemy, const std::string& questId, int count) {
    return MakePrefab("QuestGroup_" + questId, [enemy, questId, count](GameObject& root) {
        QuestGroupProcess& group = GroupRoot(root);
        group.enemyType01 = enemy;
        group.enemyType01Point = Ring(root, "EnemyPoint", count, kHuntRingRadius);
        group.questId = questId;
        group.isQuestIdChange = true;
        group.hpValue01 = kHuntTargetHp;
        group.isChangeValue01 = true;
    });
}

Prefab SupplyCratePrefab(const std::string& questId) {
    return MakePrefab("SupplyCrate", [questId](GameObject& root) {
        GameObject* crate = root.engine().NewObject("Crate", &root.transform());
        auto& quest = crate->AddComponent<QuestCheckProcess>();
        quest.questId = questId;
        AddMinimapMarkers(quest);
        static const Prefab fx = EffectPrefab("SupplyTakenFx", 1.0f);
        crate->AddComponent<NormalQuestItemProcess>().dieFx = fx;
    });
}

Prefab SupplyQuestGroup(const std::string& questId, int count, const MeleeKind& guard) {
    Prefab crate = SupplyCratePrefab(questId);
    const Prefab& enemy = MeleeEnemyPrefab(guard);
    return MakePrefab("QuestGroup_" + questId, [crate, enemy, count](GameObject& root) {
        QuestGroupProcess& group = GroupRoot(root);
        group.targetObject = crate;
        group.targetObjectPoint = Ring(root, "CratePoint", count, kCrateRingRadius);
        group.enemyType01 = enemy;
        group.enemyType01Point = Ring(root, "GuardPoint", 3, 4);
    });
}

}  // namespace vrpg
