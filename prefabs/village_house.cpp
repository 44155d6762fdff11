/*
 * Builds a house object with its stay timer and, as its child, a door whose trigger box and clip
 * serve DoorAniControl.
 */
#include "prefabs/village_house.h"

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "village/door_ani_control.h"
#include "village/villagers/stay_house_time.h"

namespace vrpg {

GameObject& BuildHouse(const std::string& name, Vector3 at, Vector3 doorAt, float stayTime) {
    GameObject* house = NewObject(name);
    house->transform().SetPosition(at);
    house->AddComponent<StayHouseTime>().stayTime = stayTime;
    GameObject* door = NewObject(name + "Door", &house->transform());
    // Set as a world position after parenting, so doorAt is not an offset from the house.
    door->transform().SetPosition(doorAt);
    auto& trigger = door->AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1.6f, 2.2f, 1.6f};
    // Half of the 2.2 height, so the box reaches from the door's origin up.
    trigger.center = {0, 1.1f, 0};
    auto& ani = door->AddComponent<Animation>();
    ani.playAutomatically = false;
    ani.AddClip(MakeClip(DoorAniControl::kDoorClip, 1.2f));
    door->AddComponent<DoorAniControl>().ani = &ani;
    return *house;
}

}  // namespace vrpg
