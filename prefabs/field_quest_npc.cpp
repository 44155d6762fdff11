/*
 * Chooses the field-quest NPC for a stage and builds the templates it needs. FieldQuestNpcOfStage
 * turns a stage number into a kind and its table rows; FieldQuestNpcPrefab builds the NPC from
 * these, asking FieldQuestTargetPrefab for what each row places. The kind decides the attack
 * throughout: AttackEvent names the method the attack clip calls, and the matching bullet or
 * casting effect is set on the same NPC. BuildNpcDialog stands apart and makes the offer window on
 * the battle HUD.
 */
#include "prefabs/field_quest_npc.h"

#include <string>
#include <string_view>

#include "combat/npc/battle_npc.h"
#include "combat/npc/npc_quest_animals.h"
#include "combat/npc/ui_npc_dialog_manager.h"
#include "core/scene/delete_object.h"
#include "core/scene/hide_object.h"
#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "prefabs/party_allies.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_loot.h"
#include "prefabs/ui_kit.h"
#include "skills/projectiles/bullet_npc_parabola.h"
#include "skills/projectiles/bullet_npc_straight.h"
#include "stages/quests/npc_quest_item_process.h"

namespace vrpg {
namespace {

using W = AnimationWrapMode;

// The field-quest table's rows by kind: hunting 0..11, collection 12..17, capture 18..23.
constexpr int kHuntingRows = 12, kCollectionFirst = 12, kCaptureFirst = 18, kPairRows = 6;
// The melee kind each hunting row sends.
constexpr std::array<std::string_view, kHuntingRows> kHuntedKinds{
    "Wolf",     "Goblin",    "Boar", "GiantBat", "Skeleton", "Mummy",
    "Scorpion", "Lizardman", "Yeti", "FireImp",  "Orc",      "Troll"};
// Turns are counted from this stage; lower stage numbers get its NPC too.
constexpr int kFirstStage = 3;
constexpr float kAttackTime = 3;
constexpr float kBubbleSeconds = 2.5f;

GameObject& Child(GameObject& parent, const std::string& name, Vector3 local = {}) {
    GameObject* o = parent.engine().NewObject(name, &parent.transform());
    o->transform().SetLocalPosition(local);
    return *o;
}

// The returned name goes into the Attack01 clip as its event at 0.5, halfway through and before
// the attack-off check at 1.0, so it has to be a method the NPC's own object answers to.
const char* AttackEvent(FieldQuestKind kind) {
    switch (kind) {
        case FieldQuestKind::Hunting:
            return method::kFraneEvent_DamageStraight;
        case FieldQuestKind::Collection:
            return method::kFraneEvent_DamageCasting;
        case FieldQuestKind::Capture:
            return method::kFraneEvent_DamageParabola;
    }
    return method::kFraneEvent_DamageStraight;
}

constexpr float kMuzzleHeight = 1;  // the NPC's muzzle above the ground

// The hunter's arrow: it flies straight and measures its reach on the ground under it.
Prefab NpcArrowPrefab() {
    static const Prefab arrow = MakePrefab("NpcArrow", [](GameObject& root) {
        auto& shot = root.AddComponent<Bullet_NPCStraight>();
        shot.speed = 14;
        shot.stayTime = 1.2f;
        shot.soundClip = {MakeAudioClip("NpcArrow", 0.3f), MakeAudioClip("NpcArrowHit", 0.3f)};
        root.AddComponent<AudioSource>().playOnAwake = false;
        // The NPC's attack point is kMuzzleHeight above its origin, so a marker the same distance
        // below the arrow is at ground level when the arrow starts there: 1 - 1 = 0.
        shot.centerPoint = &Child(root, "CenterPoint", {0, -kMuzzleHeight, 0});
        shot.bulletMesh = &Child(root, "BulletMesh");
        shot.hitFx = &Child(root, "HitFx");
        shot.missFx = &Child(root, "MissFx");
        shot.hitFx->SetActive(false);
        shot.missFx->SetActive(false);
    });
    return arrow;
}

// The herder's lob: the flying stone below the template's root, beside the arc's two markers.
Prefab NpcLobPrefab() {
    static const Prefab lob = MakePrefab("NpcLob", [](GameObject& root) {
        GameObject& stone = Child(root, "NpcLobStone");
        auto& shot = stone.AddComponent<Bullet_NPCParabola>();
        shot.arc.speed = 1.5f;
        shot.soundClip = {MakeAudioClip("NpcLob", 0.3f), MakeAudioClip("NpcLobHit", 0.3f)};
        stone.AddComponent<AudioSource>().playOnAwake = false;
        // The two markers are children of the root and not of the stone, so they stay put while
        // the stone moves along the arc; the mesh and effects are the stone's children and travel
        // with it.
        shot.startPoint = &Child(root, "StartPoint");
        shot.destPoint = &Child(root, "DestPoint");
        shot.bulletMesh = &Child(stone, "BulletMesh");
        shot.hitFx = &Child(stone, "HitFx");
        shot.groundFx = &Child(stone, "GroundFx");
        shot.hitFx->SetActive(false);
        shot.groundFx->SetActive(false);
    });
    return lob;
}

// The NPC's speech bubble: a text that removes itself, so the quest HUD comes back.
Prefab NpcSpeechPrefab() {
    static const Prefab bubble = MakePrefab("NpcSpeech", [](GameObject& root) {
        Child(root, "Text").AddComponent<Text>();
        root.AddComponent<DeleteObject>().deleteTime = kBubbleSeconds;
        // The template is inactive, so a placed bubble stays unseen until something activates it.
        root.SetActive(false);
    });
    return bubble;
}

// Not kept in a static like the arrow and the lob, as each row needs its own template; a static
// would hold on to the first row asked for. Only the effect is shared between rows.
Prefab QuestItemPrefab(int row) {
    return MakePrefab("FieldQuestItem" + std::to_string(row), [row](GameObject& root) {
        auto& item = Child(root, "FieldQuestItem").AddComponent<NpcQuestItemProcess>();
        item.itemNameIndex = row;
        static const Prefab fx = EffectPrefab("FieldQuestItemFx", 1);
        item.dieFx = fx;
    });
}

Prefab QuestAnimalPrefab(int row) {
    return MakePrefab("FieldQuestAnimal" + std::to_string(row), [row](GameObject& root) {
        GameObject& body = Child(root, "FieldQuestAnimal");
        auto& agent = body.AddComponent<NavMeshAgent>();
        // The agent starts switched off and steers nothing until other code enables it.
        agent.SetEnabled(false);
        agent.angularSpeed = 720;
        auto& ani = body.AddComponent<Animation>();
        ani.AddClip(MakeClip("Idle", 1, W::Loop));
        ani.AddClip(MakeClip("Run", 0.6f, W::Loop));
        auto& animal = body.AddComponent<NPCQuestAnimals>();
        animal.itemNameIndex = row;
        static const Prefab fx = EffectPrefab("FieldQuestAnimalFx", 1);
        animal.dieFx = fx;
    });
}

void AddQuestHud(GameObject& npc, BattleNPC& brain) {
    GameObject& hud = Child(npc, "NpcQuestHUD", {0, 2.2f, 0});
    hud.AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    brain.questText = &Child(hud, "NpcQuestText").AddComponent<Text>();
    auto& gauge = Child(hud, "NpcQuestGauge").AddComponent<Image>();
    // The fill amount only shows on a Filled image; 0 draws the gauge empty.
    gauge.type = ImageType::Filled;
    gauge.SetFillAmount(0);
    brain.questGauge = &gauge;
    hud.SetActive(false);
    brain.hudRoot = &hud;
}

}  // namespace

// The kind changes with each stage and the rows move on after every three. Stage 3 gives hunting
// rows 0, 1, 2; stage 4 collection 12, 13; stage 5 capture 18, 19; stage 6 is turn 3, round 1, so
// hunting rows 3, 4, 5. Collection starts over at stage 13 (round 3, 6 % 6 = 0), capture at 14 and
// hunting at 15 (round 4, 12 % 12 = 0).
FieldQuestNpc FieldQuestNpcOfStage(int stageNumber) {
    // Clamped at 0, since a negative turn would give negative remainders and row numbers below
    // their ranges.
    const int turn = stageNumber - kFirstStage < 0 ? 0 : stageNumber - kFirstStage;
    const int round = turn / 3;
    FieldQuestNpc npc;
    switch (turn % 3) {
        case 0:
            npc.kind = FieldQuestKind::Hunting;
            for (int t = 0; t < 3; ++t) npc.rows[static_cast<size_t>(t)] = (round * 3 + t) % kHuntingRows;
            break;
        case 1:
            npc.kind = FieldQuestKind::Collection;
            // Only two rows are set here and for capture. The third stays 0, which is also a valid
            // hunting row, so it must not be read for these kinds.
            for (int t = 0; t < 2; ++t)
                npc.rows[static_cast<size_t>(t)] = kCollectionFirst + (round * 2 + t) % kPairRows;
            break;
        default:
            npc.kind = FieldQuestKind::Capture;
            for (int t = 0; t < 2; ++t)
                npc.rows[static_cast<size_t>(t)] = kCaptureFirst + (round * 2 + t) % kPairRows;
            break;
    }
    return npc;
}

Prefab FieldQuestTargetPrefab(FieldQuestKind kind, int row) {
    switch (kind) {
        case FieldQuestKind::Hunting:
            // Guards the array index. A row outside 0 to 11, or a kind FindMeleeKind does not
            // find, drops through to the warning and the null result.
            if (row >= 0 && row < kHuntingRows)
                if (const MeleeKind* melee = FindMeleeKind(kHuntedKinds[static_cast<size_t>(row)]))
                    return MeleeEnemyPrefab(*melee);
            break;
        case FieldQuestKind::Collection:
            return QuestItemPrefab(row);
        case FieldQuestKind::Capture:
            return QuestAnimalPrefab(row);
    }
    Log::Warning("Field quest row " + std::to_string(row) + " has no enemy to send");
    return nullptr;
}

Prefab FieldQuestNpcPrefab(const FieldQuestNpc& quest) {
    // The quest is captured by value, so the build function does not depend on the caller's object
    // staying alive.
    return MakePrefab("FieldQuestNpc", [quest](GameObject& root) {
        GameObject& npc = Child(root, "NPC");
        npc.SetTag(kNpcTag);
        auto& agent = npc.AddComponent<NavMeshAgent>();
        agent.SetEnabled(false);
        agent.angularSpeed = 720;
        auto& brain = npc.AddComponent<BattleNPC>();
        brain.attackTime = kAttackTime;
        brain.ishunting = quest.kind == FieldQuestKind::Hunting;
        brain.isCollection = quest.kind == FieldQuestKind::Collection;
        brain.isCapture = quest.kind == FieldQuestKind::Capture;
        brain.isHighLanguage = quest.kind != FieldQuestKind::Hunting;
        brain.targetNameIndex = quest.rows;
        // Matches how many rows FieldQuestNpcOfStage fills; the third prefab is left alone for the
        // two-row kinds.
        const int types = brain.ishunting ? 3 : 2;
        for (int t = 0; t < types; ++t)
            brain.questPrefabs[static_cast<size_t>(t)] =
                FieldQuestTargetPrefab(quest.kind, quest.rows[static_cast<size_t>(t)]);
        brain.speechPrefab = NpcSpeechPrefab();
        static const Prefab finish = EffectPrefab("FieldQuestFinishFx", 2);
        brain.QuestFinishFx = finish;
        Child(npc, "SpeechPoint", {0, 2.6f, 0});
        brain.attackPoint = &Child(npc, "NpcAttackPoint", {0, kMuzzleHeight, 0.6f});
        // A collection NPC gets no bullet; its casting effect is made further down.
        if (quest.kind == FieldQuestKind::Hunting) brain.BulletPrefab = NpcArrowPrefab();
        if (quest.kind == FieldQuestKind::Capture) brain.BulletPrefab = NpcLobPrefab();
        brain.miniMapMark = &Child(npc, "NpcMinimapMark");
        if (quest.kind == FieldQuestKind::Collection) {
            GameObject& cast = Child(npc, "NpcCastingFx");
            cast.AddComponent<HideObject>().hideTime = 1;
            cast.SetActive(false);
            brain.CastingFx = &cast;
        }
        AddQuestHud(npc, brain);
        // The clips' events reach the NPC itself, so the animator sits on its own object.
        npc.AddComponent<Animator>().SetController(
            PetController("npc", {{0, MakeClip("Idle", 1, W::Loop)},
                                  {1, MakeClip("Walk", 1, W::Loop)},
                                  {2, MakeClip("Run", 0.6f, W::Loop)},
                                  {5, MakeClip("Attack01", 1, W::Once,
                                               {{0.5f, AttackEvent(quest.kind), {}},
                                                {1.0f, method::kFraneEvent_AttackOffCheck, {}}})},
                                  {19, MakeClip("AttackIdle", 1, W::Loop)}}));
    });
}

void BuildNpcDialog(GameObject& ui) {
    auto& dialog = ui.AddComponent<UI_NpcDialogManager>();
    GameObject& window = UiPanel(ui, "NpcQuestDialog", {820, 470}, {520, 280});
    for (size_t i = 0; i < dialog.npcText.size(); ++i)
        dialog.npcText[i] = &UiLabel(window, "NpcQuestText" + std::to_string(i), "",
                                     {820, 580 - 40.0f * static_cast<float>(i)}, {500, 36});
    Button& accept = UiButton(window, "NpcQuestAcceptButton", "", {820, 370}, {200, 50});
    // The caption is blank because the button shows a sprite; the check covers a button without an
    // image.
    if (auto* picture = accept.GetComponent<Image>()) picture->sprite = "Accept";
    accept.onClick.BindMethod(dialog, method::kButtonEvent_QuestAccept);
    dialog.npcQuesDialog = &window;
}

}  // namespace vrpg
