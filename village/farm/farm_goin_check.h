#pragma once
// A trigger area at the pet farm: walking into the inner area shows the magicmon shop's food
// button with the food stock, walking into the outer one hides it. Leaving does nothing.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class Manager_Pet;

class FarmGoinCheck : public Component {
    VRPG_COMPONENT(FarmGoinCheck)
    Ref<Manager_Pet> fManager;
    bool isOutDoor = false;  // this is the pet farm's outer side

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vrpg
