/*
 * Works the shop counter as a latch: the first trigger switches off its own collider, so one
 * arrival starts one sale, and the second switches it back on.
 */
#include "village/villagers/business_checks.h"

#include "core/scene/tags.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "village/villagers/lara_fsm.h"

namespace vrpg {

void BusinessStartCheck::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kLaraTag)) return;
    if (BoxCollider* own = GetComponent<BoxCollider>()) own->SetEnabled(false);
    if (LaraFSM* keeper = lara.get()) {
        // isTalk keeps her from walking off; isDialog is a one-shot request that her Update turns
        // into a sale.
        keeper->isTalk = true;
        keeper->isDialog = true;
        keeper->transform().SetRotation(Quaternion::identity());
    }
}

void BusinessFinishCheck::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(kLaraTag)) return;
    if (BoxCollider* c = boxColl.get(); c && !c->enabled()) c->SetEnabled(true);
}

}  // namespace vrpg
