#include "village/magicmon_food_process.h"

#include "core/scene/tags.h"
#include "core/state/player_base_data.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "village/magicmon_fsm.h"
#include "village/village_player.h"

namespace vrpg {

void MagicmonFoodProcess::Start() {
    if (GameObject* avatar = FindWithTag(kPlayerTag)) vPlayer = avatar->GetComponent<VillagePlayer>();
    if (GameObject* state = FindWithTag(kDataManagerTag)) pdata = state->GetComponent<PlayerBaseData>();
    if (!ObjectRoot) ObjectRoot = &gameObject();
}

void MagicmonFoodProcess::OnTriggerEnter(Collider& other) {
    // Removal is deferred to the frame's end, so a second touch in the same frame must not
    // eat it again.
    if (isEaten || !other.CompareTag(MagicmonFSM::kTag)) return;
    auto* pet = other.GetComponentInParent<MagicmonFSM>();
    if (!pet || pet->Level() >= MagicmonFSM::kMaxLevel) return;
    isEaten = true;
    pet->FoodAnimationPlay();
    if (vPlayer && vPlayer->foodCount > 0) --vPlayer->foodCount;
    Destroy(ObjectRoot ? ObjectRoot.get() : &gameObject());
}

}  // namespace vrpg
