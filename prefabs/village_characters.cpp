/*
 * Builds the village hero and the villagers with their animator, speech bubble, collider and
 * walking route. BuildVillager joins the parts made by the smaller functions and copies the
 * layout's settings into the NPCFSM, while BuildVillageAvatar sets up its own agent and collider.
 * The villagers share one animator controller, created on first use, and the routes are gathered
 * under one scene object.
 */
#include "prefabs/village_characters.h"

#include <memory>

#include "core/scene/method_names.h"
#include "core/scene/tags.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "village/village_player.h"
#include "village/villagers/npc_fsm.h"

namespace vrpg {

namespace {}  // namespace

// The villagers' motion states by the animator's integer "state"; the two shop-talk clips
// put the bubble up and take it down again.
AnimatorControllerRef VillagerController() {
    static const AnimatorControllerRef controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "villager";
        c->AddParameter("state", AnimatorParameterType::Int);
        auto& base = c->AddLayer("Base", "Idle");
        base.AddState("Idle", MakeClip("Idle", 1.5f, AnimationWrapMode::Loop));
        base.AddState("Walk", MakeClip("Walk", 1.0f, AnimationWrapMode::Loop));
        base.AddState("Run", MakeClip("Run", 0.6f, AnimationWrapMode::Loop));
        // The bubble is up from 0.1 to 2.6 s, so 2.5 s of the 3 s clip. DialogA and DialogB differ
        // in their start event but end with the same one.
        base.AddState("DialogA", MakeClip("DialogA", 3.0f, AnimationWrapMode::Once,
                                          {ClipEvent(0.1f, method::kFrameEvent_dialogAStart),
                                           ClipEvent(2.6f, method::kFrameEvent_DialogFinish)}));
        base.AddState("DialogB", MakeClip("DialogB", 3.0f, AnimationWrapMode::Once,
                                          {ClipEvent(0.1f, method::kFrameEvent_dialogBStart),
                                           ClipEvent(2.6f, method::kFrameEvent_DialogFinish)}));
        // These numbers are what the "state" parameter must be set to: 3, for instance, leads to
        // "DialogA". The names must match the states added above.
        AddIntStateRules(base, "state",
                         {{0, "Idle"}, {1, "Walk"}, {2, "Run"}, {3, "DialogA"}, {4, "DialogB"}});
        return AnimatorControllerRef(c);
    }();
    return controller;
}

// A bubble over the head: a world canvas with one text, hidden until the character speaks.
void AddSpeechBubble(GameObject& character) {
    GameObject* bubble = NewObject("SpeechBubble_Canvas", &character.transform());
    // At 2.2 the bubble clears the 1.8 high body collider.
    bubble->transform().SetLocalPosition({0, 2.2f, 0});
    bubble->AddComponent<Canvas>().renderMode = CanvasRenderMode::WorldSpace;
    NewObject("Text", &bubble->transform())->AddComponent<Text>().alignment = TextAnchor::MiddleCenter;
    bubble->SetActive(false);
}

std::vector<Ref<GameObject>> WayPoints(const std::string& owner, const std::vector<Vector3>& points) {
    // The group is found by name, so the first call creates it and later calls add their route to
    // it. The points do not hang under the character, so they stay in place while it walks.
    GameObject* group = Find("Routes");
    if (!group) group = NewObject("Routes");
    GameObject* route = NewObject(owner + "Route", &group->transform());
    std::vector<Ref<GameObject>> out;
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* p = NewObject(owner + "Point" + std::to_string(i), &route->transform());
        p->transform().SetPosition(points[i]);
        // The result keeps the order of `points`, which the villager's route relies on. An empty
        // list gives an empty result but still creates the route object.
        out.emplace_back(p);
    }
    return out;
}

void AddBody(GameObject& character, AnimatorControllerRef controller) {
    character.AddComponent<Animator>().SetController(std::move(controller));
    auto& body = character.AddComponent<CapsuleCollider>();
    body.radius = 0.35f;
    body.height = 1.8f;
    // The centre is half the height, 0.9 of 1.8, so the capsule's foot rests at the character's
    // origin.
    body.center = {0, 0.9f, 0};
}

VillagePlayer& BuildVillageAvatar(Vector3 position) {
    GameObject* hero = NewObject("Hero");
    hero->SetTag(kPlayerTag);
    hero->transform().SetPosition(position);
    auto& agent = hero->AddComponent<NavMeshAgent>();
    agent.speed = 10;
    agent.angularSpeed = 720;
    agent.radius = 0.35f;
    // The same capsule as in AddBody, repeated because AddBody would also add an Animator, which
    // the avatar does not get here. Its radius equals the agent's, so keep these in step.
    auto& body = hero->AddComponent<CapsuleCollider>();
    body.radius = 0.35f;
    body.height = 1.8f;
    body.center = {0, 0.9f, 0};
    return hero->AddComponent<VillagePlayer>();
}

NPCFSM& BuildVillager(Transform* parent, const VillagerLayout& villager) {
    GameObject* o = NewObject(villager.name, parent);
    o->SetTag(kNpcTag);
    // The villager starts at its first route point; with an empty route it stays where NewObject
    // put it.
    if (!villager.route.empty()) o->transform().SetPosition(villager.route.front());
    AddBody(*o, VillagerController());
    AddSpeechBubble(*o);
    auto& v = o->AddComponent<NPCFSM>();
    v.npcID = villager.npcID;
    v.dialogIndex = {villager.dialogFirst, villager.dialogEnd};
    v.isMaster = villager.isMaster;
    v.isNohome = villager.isNohome;
    v.wayPoints = WayPoints(villager.name, villager.route);
    if (villager.isMaster) {
        // The sign hangs under `parent` rather than the villager, so it does not walk along.
        GameObject* sign = NewObject(villager.name + "ClosedSign", parent);
        // The sign stands 0.8 along x from the second point: (5, 0, 2) gives (5.8, 0, 2). With
        // fewer than two points it is left unplaced.
        if (villager.route.size() > 1) sign->transform().SetPosition(villager.route[1] + Vector3(0.8f, 0, 0));
        v.closeBoardMesh = sign;
    }
    return v;
}

}  // namespace vrpg
