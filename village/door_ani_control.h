#pragma once
// On a house door: it swings open whenever a villager walks into its trigger; nothing else
// opens it (the avatar among them).
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Animation;

class DoorAniControl : public Component {
    VRPG_COMPONENT(DoorAniControl)
    static constexpr const char* kDoorClip = "DoorAni";
    Ref<Animation> ani;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vrpg
