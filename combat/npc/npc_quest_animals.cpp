/*
 * Measures the distance to the hero each frame and from it chooses between being caught, fleeing
 * and wandering. A catch is reported to the quest NPC, whose count it raises, and ends the
 * animal's own updates.
 */
#include "combat/npc/npc_quest_animals.h"

#include "combat/npc/battle_npc.h"
#include "core/scene/geometry.h"
#include "core/scene/tags.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "stages/item_manager.h"

namespace vrpg {
namespace {

constexpr float kCatchDistance = 1.2f, kFleeDistance = 5;
constexpr float kSpeed = 4, kWanderRadius = 20, kArrived = 0.1f;

}  // namespace

void NPCQuestAnimals::Start() {
    bplayer = FindWithTag(kPlayerTag);
    ani = GetComponentInChildren<Animation>(true);
    agent = GetComponent<NavMeshAgent>();
    if (GameObject* ui = FindWithTag(kUIManagerTag)) iManager = ui->GetComponent<Item_Manager>();
    if (GameObject* npc = FindWithTag(kNpcTag)) bNpc = npc->GetComponent<BattleNPC>();
}

void NPCQuestAnimals::Play(const char* clip) {
    if (ani) ani->CrossFade(clip);
}

void NPCQuestAnimals::Update() {
    if (!bplayer || isCheck) return;
    const Vector3 here = transform().position();
    distance = Vector3::Distance(here, bplayer->transform().position());
    if (distance < kCatchDistance) {
        // Set before anything else so that one animal is reported once, even if Update runs again
        // before the object is gone.
        isCheck = true;
        if (dieFx) Instantiate(dieFx, here, Quaternion::identity());
        if (bNpc) bNpc->NPCQuesResult(itemNameIndex);
        if (iManager) iManager->GravestoneItemProcess(transform());
        if (Transform* parent = transform().parent()) Destroy(&parent->gameObject());
        return;
    }
    if (!agent) return;
    agent->speed = kSpeed;
    if (distance < kFleeDistance) {
        // The goal is the hero's position mirrored through the animal: with the hero at x 7 and
        // the animal at 10 it heads for 13. It is set anew each frame, so the animal turns as the
        // hero does.
        agent->SetDestination(here + (here - bplayer->transform().position()));
        Play("Run");
        return;
    }
    newPathCoolTime += Time::deltaTime();
    // Both times start at 3, so the first wandering frame picks a goal at once. Later waits are
    // drawn between 3 and 6 seconds, and fleeing pauses the timer.
    if (newPathCoolTime >= newPathTime) {
        RandomStream& random = gameObject().engine().random();
        newPathTime = random.Range(3.0f, 6.0f);
        newPathCoolTime = 0;
        const Transform* parent = transform().parent();
        patrolPoint = RandomSpherInPoint(random, kWanderRadius, parent ? parent->position() : here);
        agent->SetDestination(patrolPoint);
    }
    Play(agent->remainingDistance() <= kArrived ? "Idle" : "Run");
}

}  // namespace vrpg
