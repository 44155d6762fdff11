#pragma once
// Camera occlusion check: every frame a ray from the camera toward the followed character,
// against the layer "Except" only, finds scenery in the way and asks its HideObstacle to turn
// see-through; the first clear frame asks it back. One obstacle at a time: another one hit
// while the first is see-through waits until the view has been clear for a frame. A hit
// tagged "Door" counts as a clear view (gates stay solid).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class HideObstacle;

class ObstacleCheck : public Component {
    VRPG_COMPONENT(ObstacleCheck)
    static constexpr float kRayLength = 100;

    bool isRacing = false;  // the race camera's copy: the race sets the followed target
    Ref<GameObject> _player;
    int hideObject = -1;  // the layer number of "Except"
    Ref<HideObstacle> a;
    bool isFirstColl = false;
    bool isFinishColl = false;

    void Awake() override;
    void Update() override;

  private:
    void Restore();
};

}  // namespace vrpg
