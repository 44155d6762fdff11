/*
 * Switches the food button when the player enters the trigger, refreshing the item counts before
 * showing it; other colliders, or a missing manager, change nothing.
 */
#include "village/farm/farm_goin_check.h"

#include "core/scene/tags.h"
#include "engine/physics/collider.h"
#include "engine/ui/set_shown.h"
#include "facilities/manager_pet.h"

namespace vrpg {

void FarmGoinCheck::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    Manager_Pet* pet = fManager.get();
    if (!pet) return;
    if (isOutDoor) {
        SetShown(pet->button_MagicmonFood, false);
    } else {
        pet->UIItemCountView();
        SetShown(pet->button_MagicmonFood, true);
    }
}

}  // namespace vrpg
