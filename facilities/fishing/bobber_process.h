#pragma once
// The bobber: flies from the rod to the drawn casting point, nibbles every 3 to 6 s once it
// has landed (one nibble in three a bite), and while a fish is hooked runs about as the fish:
// to one of four run points, changing every 2 to 4 s, or straight to the take point while the
// reel is held.
#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;
class Manager_Fishing;
class SoundClipManager;

class BobberProcess : public Component {
    VRPG_COMPONENT(BobberProcess)
    static constexpr float kLandingReach = 0.3f;
    static constexpr float kFlightRate = 2;
    static constexpr float kRunSpeed = 5;

    Ref<GameObject> _castingTarget;
    std::array<Ref<GameObject>, 4> _runwayPoint;
    Ref<Animation> _ani;
    Ref<Manager_Fishing> fManager;
    Ref<GameObject> rippleFx;
    Ref<GameObject> model;  // what is made invisible while a fish is hooked
    float _distance = 0;
    float _randomTime = 0;
    int _runwayPointNumber = 0;
    float _coolTime = 0;
    float _runwayTime = 3;
    Ref<SoundClipManager> sManager;
    bool isRunway = false;
    bool isFishDrag = false;
    bool isBobberStop = false;
    bool isAllStop = false;
    bool isHooking = false;

    void Awake() override;
    void Update() override;

    void MoveForwrd(const Transform& target, float moveSpeed);
    void MoveRunway(const Transform& target, float moveSpeed);
    Routine RandomUPDownBobber();
    void RandomAnimationBobber();

  private:
    void Run();
};

}  // namespace vrpg
