#pragma once
// The small parts of the animal race around the runners: the event relay on each animal
// model, the goal line that records the order of arrival, and the breakable barrels.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace vrpg {

class Animation;
class BoxCollider;
class Manager_Racing;
class Racing_Animals;
class SoundClipManager;
class SphereCollider;

// On each animal model: which template it is, and the end of its "Jump" clip.
class Racing_FrameEvent : public Component {
    VRPG_COMPONENT(Racing_FrameEvent)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kFrameEvent_JumpFinish, &Racing_FrameEvent::FrameEvent_JumpFinish);
    }
    int animalIndexNumber = 0;  // the model's index among the race's templates; 6 the player's
    Ref<Racing_Animals> rAnimals;

    void Awake() override;
    void FrameEvent_JumpFinish();
};

// The goal line: counts arrivals once armed, and hands the fourth to the race screen.
class Racing_GoalProcess : public Component {
    VRPG_COMPONENT(Racing_GoalProcess)
    static void RegisterMethods(MethodTable& t) { t.Add(method::kCollOn, &Racing_GoalProcess::CollOn); }
    static constexpr float kArmDelay = 3.0f;

    Ref<Manager_Racing> mRacing;
    std::vector<int> rankingNumber;  // animalIndexNumber of each arrival, in order
    Ref<BoxCollider> bColl;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    // Arms the goal after kArmDelay seconds.
    void ColliderOn();
    void CollOn();
    void GoalReset();
};

// The breakable part of a barrel: lies up to 2 units from its course point; a runner that
// meets it without jumping smashes it and is bumped.
class Racing_ObstacleBreak : public Component {
    VRPG_COMPONENT(Racing_ObstacleBreak)
    static constexpr float kScatter = 2.0f;

    Ref<GameObject> objectRoot;
    Ref<Animation> ani;
    Ref<SphereCollider> sColl;
    Ref<SoundClipManager> sManager;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    // A point on the ground plane up to `radius` from `center`.
    static Vector3 RandomSpherInPoint(float radius, Vector3 center);
};

// The runner a hit collider belongs to (its own object or one above it); null for others.
Racing_Animals* RunnerOf(Collider& collider);

}  // namespace vrpg
