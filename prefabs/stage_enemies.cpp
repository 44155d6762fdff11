#include "prefabs/stage_enemies.h"

#include <map>

#include "combat/enemies/enemy_ai_melee.h"
#include "combat/health/enemy_die_result.h"
#include "combat/health/enemy_hud.h"
#include "core/scene/delete_object.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "skills/hud/damage_text_process.h"
#include "stages/follow_object.h"
#include "stages/quests/quest_check_process.h"

namespace vrpg {
namespace {

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* o = parent.engine().NewObject(name, &parent.transform());
    o->transform().localPosition = local;
    return *o;
}

void BuildMelee(GameObject& root, const MeleeKind& kind) {
    GameObject& body = BuildEnemyBody(root, kind.id, kind.nameIndex, kind.speed);
    body.GetComponent<Animation>()->AddClip(MakeClip("Attack01", 1.0f, AnimationWrapMode::Once,
                                                     {{0.1f, "FrameEvent_SFXMonsterAttackSound", {}},
                                                      {0.3f, "FrameEvent_StrongAttackOFinish", {}},
                                                      {0.5f, "FrameEvent_Damage", {}}}));
    auto& ai = body.AddComponent<EnemyAI_Melee>();
    ai.chaseRadius = kind.chaseRadius;
    ai.attackRadius = 2.5f;
    ai.selectMonsterSFX = {0, 1, 2};
    ai.backPoint = &Child(body, "BackPoint");
}

}  // namespace

GameObject& BuildEnemyBody(GameObject& root, const std::string& questId, int nameIndex, float speed) {
    GameObject& body = Child(root, "Enemy");
    body.SetTag("Enemy");
    auto& agent = body.AddComponent<NavMeshAgent>();
    agent.SetEnabled(false);  // the spawner switches it on
    agent.speed = speed;
    auto& ani = body.AddComponent<Animation>();
    using W = AnimationWrapMode;
    ani.AddClip(MakeClip("Idle", 1, W::Loop));
    ani.AddClip(MakeClip("Run", 1, W::Loop));
    ani.AddClip(MakeClip("Hit", 0.4f));
    ani.AddClip(MakeClip("BackJump", 0.8f, W::Once, {{0.8f, "FrameEvent_AvoidFinish", {}}}));
    ani.AddClip(MakeClip("Die", 1.0f, W::ClampForever, {{0.9f, "FrameEvent_Result", {}}}));
    auto& record = body.AddComponent<EnemyDieResult>();
    record.nameIndex = nameIndex;
    record.damageTextPrefab = DamageNumberPrefab();
    auto& quest = body.AddComponent<QuestCheckProcess>();
    quest.questId = questId;
    GameObject& markers = Child(body, "Minimap");
    for (const char* name : {"MarkerEnemy", "MarkerQuest", "MarkerNpcQuest"}) {
        GameObject& marker = Child(markers, name);
        marker.SetActive(false);
        quest.minimapImages.push_back(&marker);
    }
    Child(body, "DamageTextPoint", {0, 2, 0});
    GameObject& plate = Child(body, "EnemyHUD_Root", {0, 2.5f, 0});
    auto& hud = plate.AddComponent<EnemyHUD>();
    hud.propertyImages = {"Element_2", "Element_1", "Element_3"};
    hud.baseImage = &Child(plate, "Element").AddComponent<Image>();
    hud.hpGauge = &Child(plate, "Hp").AddComponent<Image>();
    hud.hpGauge->type = ImageType::Filled;
    hud.nameText = &Child(plate, "Name").AddComponent<Text>();

    GameObject& sw = Child(root, "DistanceSwitch");
    sw.AddComponent<FollowObject>().target = &body;
    return body;
}

const std::vector<MeleeKind>& MeleeKinds() {
    static const std::vector<MeleeKind> kinds = {
        {"Slime", 0, 4.5f, 10},       {"RedSlime", 1, 5, 11},      {"WildHare", 2, 6.5f, 12},
        {"Wolf", 3, 7, 14},           {"Boar", 4, 6.5f, 12},       {"Toadstool", 5, 4, 9},
        {"Goblin", 6, 6, 12},         {"GiantBat", 8, 7, 13},      {"CaveSpider", 9, 6.5f, 12},
        {"Bandit", 10, 6, 13},        {"Skeleton", 12, 5.5f, 12},  {"Zombie", 14, 4, 10},
        {"Ghost", 15, 5.5f, 13},      {"Scorpion", 16, 6, 12},     {"SandWorm", 17, 5, 11},
        {"Mummy", 18, 4.5f, 11},      {"Lizardman", 19, 6, 13},    {"FrogWarrior", 20, 6, 12},
        {"IceWolf", 21, 7, 14},       {"Yeti", 22, 5.5f, 12},      {"FireImp", 24, 6.5f, 13},
        {"LavaGolem", 25, 4.5f, 11},  {"Orc", 26, 6, 13},          {"Troll", 28, 5, 12},
        {"Harpy", 29, 7, 14},         {"DarkKnight", 30, 6, 14},   {"Gargoyle", 32, 6, 13},
        {"Minotaur", 33, 6.5f, 14},   {"Treant", 34, 4, 10},       {"Drake", 35, 6.5f, 14},
    };
    return kinds;
}

const MeleeKind* FindMeleeKind(std::string_view id) {
    for (const MeleeKind& k : MeleeKinds())
        if (k.id == id) return &k;
    return nullptr;
}

const Prefab& MeleeEnemyPrefab(const MeleeKind& kind) {
    static std::map<std::string, Prefab> made;
    Prefab& p = made[kind.id];
    if (!p) p = MakePrefab(kind.id, [kind](GameObject& root) { BuildMelee(root, kind); });
    return p;
}

const Prefab& TutorialMonsterPrefab() {
    static const MeleeKind dummy{"TutorialDummy", 47, 4, 12};
    static const Prefab p = MakePrefab("TutorialMonster", [](GameObject& root) { BuildMelee(root, dummy); });
    return p;
}

const Prefab& DamageNumberPrefab() {
    static const Prefab p = MakePrefab("DamageNumber", [](GameObject& root) {
        auto& number = root.AddComponent<DamageTextProcess>();
        number.tMesh = &root.AddComponent<TextMesh>();
        number.arc.speed = 2;
        root.AddComponent<DeleteObject>().deleteTime = 2;
    });
    return p;
}

}  // namespace vrpg
