#pragma once
// The shop counter's two triggers. The start trigger, at the counter, takes the shop keeper
// in: it disarms itself and sets her serving. The finish trigger, at her return point, arms
// the counter again once she walks past it after a visit.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BoxCollider;
class LaraFSM;

class BusinessStartCheck : public Component {
    VRPG_COMPONENT(BusinessStartCheck)
    Ref<LaraFSM> lara;
    void OnTriggerEnter(Collider& other) override;
};

class BusinessFinishCheck : public Component {
    VRPG_COMPONENT(BusinessFinishCheck)
    Ref<BoxCollider> boxColl;  // the start trigger's collider
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vrpg
