#pragma once
// One runner of the animal race: follows its course points at a speed drawn anew at every
// point, jumps villagers and (two times in three) barrels by itself unless it is the
// player's runner, which jumps only on the jump button and is bumped by villagers it meets.
// A bump slows it until its next point and shows the bump effect.
#include <vector>

#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class Racing_FrameEvent;
class SoundClipManager;

class Racing_Animals : public Component {
    VRPG_COMPONENT(Racing_Animals)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kCollisionOn, &Racing_Animals::CollisionOn);
        t.Add(method::kCollisionOnAuto, &Racing_Animals::CollisionOnAuto);
        t.Add(method::kCollisionOff, &Racing_Animals::CollisionOff);
    }
    // Closer than this to a course point counts as reaching it.
    static constexpr float kPointReach = 0.2f;
    static constexpr float kVillagerReach = 2.5f;
    static constexpr float kBarrelReach = 3.0f;
    static constexpr float kLookCone = 30.0f;  // degrees, centred ahead

    Prefab collisionFx;
    std::vector<Ref<GameObject>> runPoints;
    float speed = 10;
    int currentPoint = 0;
    bool isStart = false;
    bool isFinish = false;
    bool isPointCheck = false;
    bool isCollision = false;
    bool isJump = false;
    bool isPlayer = false;
    Ref<Animation> ani;
    Ref<Racing_FrameEvent> fEvent;
    Ref<SoundClipManager> sManager;

    void Awake() override;
    void Update() override;

    void RandomSpeed();
    // The target lies within +-fAngle/2 degrees of straight ahead (both ends included).
    bool IsInAngle(const Transform& target, float fAngle) const;
    void CollisionOn();
    void CollisionOnAuto();
    void CollisionOff();

  private:
    void Run();
    void LookAhead();
    void Animate();
    void Bump(float slowSpeed);
};

}  // namespace vrpg
