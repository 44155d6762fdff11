/*
 * Assembles the templates for the stages' trees, stones, oasis doors, boxes, coffins and
 * gravestones. Each builder starts from Body, which hangs the shared target under the root, then
 * adds the flags, clips and component of its kind. Trees, stones and doors go on through Breakable
 * for timed hit and death clips and a quest counter. Templates that take no argument are made once
 * and kept in function statics, while BoxPrefab and CoffinPrefab make a new one on each call.
 */
#include "prefabs/stage_props.h"

#include "combat/health/enemy_die_result.h"
#include "core/scene/method_names.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "prefabs/battle_fighters.h"
#include "prefabs/stage_enemies.h"
#include "prefabs/stage_loot.h"
#include "stages/props/coffin_process.h"
#include "stages/props/prap_process.h"
#include "stages/props/tree_process.h"
#include "stages/quests/quest_check_process.h"
#include "stages/story/final_stage_dialog.h"

namespace vrpg {
namespace {

using W = AnimationWrapMode;

// The prop's body under the root: tagged "Enemy", with its health record, damage point and
// an animation that plays only when the prop asks.
struct PropBody {
    // These pointers own nothing; they let a builder go on configuring what Body has just made.
    GameObject* body;
    EnemyDieResult* record;
    Animation* ani;
};
// Leaves `root` itself untouched, so a caller may pass an inner object, as the oasis door does
// with its frame.
PropBody Body(GameObject& root, const std::string& name) {
    GameObject* body = NewObject(name, &root.transform());
    body->SetTag("Enemy");
    auto& record = body->AddComponent<EnemyDieResult>();
    record.damageTextPrefab = DamageNumberPrefab(false);
    record.isHUDNone = true;
    // The offset is local to the body, so the point follows wherever the prop is placed.
    NewObject("DamageTextPoint", &body->transform())->transform().SetLocalPosition({0, 2, 0});
    auto& ani = body->AddComponent<Animation>();
    ani.playAutomatically = false;
    // The record's address was taken before the Animation was added, so this relies on components
    // keeping their address while others join the object.
    return {body, &record, &ani};
}

// Only Breakable calls this, so boxes, coffins and gravestones get neither the counter nor the
// minimap markers here.
void Counted(GameObject& body, const std::string& questId) {
    auto& quest = body.AddComponent<QuestCheckProcess>();
    quest.questId = questId;
    AddMinimapMarkers(quest);
}

const Prefab& BreakFx() {
    static const Prefab fx = EffectPrefab("PropBreakFx", 1.0f);
    return fx;
}

// Trees, stones and oasis doors: "Hit" ends by clearing the hit, "Die" calls `result`
// before the record's 1 s removal.
TreeProcess& Breakable(PropBody& p, const std::string& questId, const char* result) {
    // The event sits on the clip's last moment, 0.4 of 0.4 s; shortening the clip alone would
    // leave it beyond the end.
    p.ani->AddClip(MakeClip("Hit", 0.4f, W::Once, {{0.4f, method::kFrameEvent_HitOff, {}}}));
    // The result at 0.6 s comes 0.4 s before the removal, and ClampForever holds the last pose
    // from 0.8 s until then.
    p.ani->AddClip(MakeClip("Die", 0.8f, W::ClampForever, {{0.6f, result, {}}}));
    Counted(*p.body, questId);
    auto& tree = p.body->AddComponent<TreeProcess>();
    tree.dieFx = BreakFx();
    return tree;
}

}  // namespace

Prefab TreePrefab() {
    static const Prefab p = MakePrefab("Tree", [](GameObject& root) {
        PropBody b = Body(root, "TreeBody");
        b.record->isTree = true;
        Breakable(b, "Tree", method::kFremeEvent_DieResult);
    });
    return p;
}

Prefab StonePrefab() {
    static const Prefab p = MakePrefab("Stone", [](GameObject& root) {
        PropBody b = Body(root, "StoneBody");
        b.record->isBuilding = true;
        Breakable(b, "Stone", method::kFremeEvent_StoneDieResult);
    });
    return p;
}

Prefab OasisDoorPrefab() {
    static const Prefab p = MakePrefab("OasisGate", [](GameObject& root) {
        GameObject* frame = NewObject("OasisDoorFrame", &root.transform());
        PropBody b = Body(*frame, "OasisDoor");
        b.record->isBuilding = true;
        // The door hangs two levels down, under the frame, so its component is handed the gateway
        // root explicitly; the door's direct parent is only the frame.
        Breakable(b, "OasisDoor", method::kFremeEvent_OasisDoorDieResult).rootObject = &root;
    });
    return p;
}

Prefab BoxPrefab(BoxKind kind) {
    static const char* const kNames[] = {"BigBox", "SmallBox", "StoneBox", "FinalBox"};
    static const char* const kResults[] = {
        method::kFremeEvent_BigBoxOpenResult, method::kFremeEvent_SmallBoxOpenResult,
        method::kFremeEvent_StoneBoxOpenResult, method::kFremeEvent_FinalBoxOpenResult};
    static const Prefab statue = MakePrefab("StoneStatue", [](GameObject&) {});
    // The enum's order must match both tables. BoxKind::Stone, for example, gives 2, hence the
    // root "StoneBox", the body "StoneBoxBody" and the stone box's result event. A new kind needs
    // an entry in each table.
    const int k = static_cast<int>(kind);
    // `k` is captured by value because the parameter ends with this call; the tables and the
    // statue are statics and need no capture.
    return MakePrefab(kNames[k], [k](GameObject& root) {
        PropBody b = Body(root, std::string(kNames[k]) + "Body");
        const bool final = k == static_cast<int>(BoxKind::Final);
        // The final box's model plays its opening sound through its own event component.
        const char* sound = final ? method::kFremeEvent_SFXBoxSound : method::kFremeEvent_SFXBoxOpen;
        b.ani->AddClip(
            MakeClip("Open", 1.0f, W::ClampForever, {{0.1f, sound, MethodArg(13)}, {0.8f, kResults[k], {}}}));
        auto& box = b.body->AddComponent<PrapProcess>();
        box.dieFx = BreakFx();
        if (final) {
            box.stoneStatuePrefab = statue;
            b.body->AddComponent<FinalBoxFrameEvent>();
        }
    });
}

Prefab CoffinPrefab(const Prefab& enemy) {
    // The capture copies `enemy`, so the builder does not depend on the caller's reference staying
    // alive.
    return MakePrefab("Coffin", [enemy](GameObject& root) {
        PropBody b = Body(root, "CoffinBody");
        auto& coffin = b.body->AddComponent<CoffinProcess>();
        coffin.spawnEnemy = enemy;
        coffin.dieFx = BreakFx();
        coffin.hudObject = NewObject("CoffinHUD", &b.body->transform());
    });
}

Prefab GravestonePrefab() {
    static const Prefab p = MakePrefab("Gravestone", [](GameObject& root) {
        PropBody b = Body(root, "GravestoneBody");
        b.record->isGravestone = true;
        auto& stone = b.body->AddComponent<GravestoneProccess>();
        stone.dieFx = BreakFx();
        for (const char* look : {"GravestoneMeshA", "GravestoneMeshB"}) {
            GameObject* mesh = NewObject(look, &b.body->transform());
            // Both looks start hidden and nothing here shows one; `stoneMesh` holds A at index 0
            // and B at index 1.
            mesh->SetActive(false);
            stone.stoneMesh.push_back(mesh);
        }
    });
    return p;
}

}  // namespace vrpg
