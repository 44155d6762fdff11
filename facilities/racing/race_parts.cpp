/*
 * Handles the events around the runners. A collider entering the goal or a barrel is first checked
 * by tag and then traced to its runner through RunnerOf. The goal stores the animal numbers in
 * order of arrival and opens the result, while a barrel breaks and bumps the runner. The model's
 * relay ends the jump that makes a runner pass barrels.
 */
#include "facilities/racing/race_parts.h"

#include "core/shell/sound_clip_manager.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "facilities/racing/manager_racing.h"
#include "facilities/racing/racing_animals.h"

namespace vrpg {

namespace {
constexpr int kSmashSound = 2;
constexpr int kArrivalsForResult = 4;

bool IsRacerTag(const Collider& c) { return c.CompareTag("Bullet") || c.CompareTag("Alter"); }

}  // namespace

Racing_Animals* RunnerOf(Collider& collider) { return collider.GetComponentInParent<Racing_Animals>(true); }

void Racing_FrameEvent::Awake() {
    if (Transform* parent = transform().parent())
        rAnimals = parent->gameObject().GetComponent<Racing_Animals>();
}

// Clearing isCollision as well lets a runner that jumped a barrel by itself react to the next one.
void Racing_FrameEvent::FrameEvent_JumpFinish() {
    if (Racing_Animals* runner = rAnimals.get()) {
        runner->isJump = false;
        runner->isCollision = false;
    }
}

void Racing_GoalProcess::Awake() { bColl = GetComponent<BoxCollider>(); }

void Racing_GoalProcess::OnTriggerEnter(Collider& other) {
    if (!IsRacerTag(other)) return;
    Racing_Animals* runner = RunnerOf(other);
    Racing_FrameEvent* relay = runner ? runner->fEvent.get() : nullptr;
    if (!relay) return;  // a runner whose model was taken away mid-race has no place to record
    rankingNumber.push_back(relay->animalIndexNumber);
    // The number has to be recorded before this test, as ResultUIView reads the list.
    if (static_cast<int>(rankingNumber.size()) >= kArrivalsForResult)
        if (Manager_Racing* race = mRacing.get()) race->ResultUIView();
}

void Racing_GoalProcess::ColliderOn() { Invoke(method::kCollOn, kArmDelay); }

void Racing_GoalProcess::CollOn() {
    if (BoxCollider* box = bColl.get()) box->SetEnabled(true);
}

void Racing_GoalProcess::GoalReset() {
    // Without this, an arming still pending from a race ended early would enable the goal after
    // the reset.
    CancelInvoke(method::kCollOn);
    if (BoxCollider* box = bColl.get()) box->SetEnabled(false);
    rankingNumber.clear();
}

void Racing_ObstacleBreak::Awake() {
    sColl = GetComponent<SphereCollider>();
    sManager = SceneSoundPlayer();
    if (GameObject* root = objectRoot.get())
        transform().SetPosition(RandomSpherInPoint(kScatter, root->transform().position()));
}

// Dropping the height of a unit vector can only shorten it, so the distance never exceeds the
// radius. A direction of (0.6, 0.8, 0) becomes (0.6, 0, 0), at most 1.2 units away for radius 2.
Vector3 Racing_ObstacleBreak::RandomSpherInPoint(float radius, Vector3 center) {
    Vector3 direction = Random::onUnitSphere();
    direction.y = 0;
    return center + direction * Random::Range(0.0f, radius);
}

void Racing_ObstacleBreak::OnTriggerEnter(Collider& other) {
    if (!IsRacerTag(other)) return;
    Racing_Animals* runner = RunnerOf(other);
    if (!runner || runner->isJump) return;
    if (Animation* a = ani.get()) a->Play("Break");
    // The barrel stays for another second while it breaks; with its collider off, later runners
    // are not bumped by it.
    if (SphereCollider* sphere = sColl.get()) sphere->SetEnabled(false);
    if (GameObject* root = objectRoot.get()) Destroy(root, 1.0f);
    runner->CollisionOn();
    if (SoundClipManager* s = sManager.get()) s->SFXPlayer(kSmashSound);
}

}  // namespace vrpg
