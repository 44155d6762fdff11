#pragma once
// One knife of the ice golem's knife ring: the ring rides on the golem for 50 s and each
// knife hurts every enemy it newly touches by a third of a golem roll. A ring whose golem is
// gone ends at once, since it has nothing left to ride on.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;
class UI_GolemAttackManager;

class IceGolem_IceKnife : public Component {
    VRPG_COMPONENT(IceGolem_IceKnife)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kDeleteBullet, &IceGolem_IceKnife::DeleteBullet);
    }

    Prefab deleteFx, hitFx;
    int damage = 0;
    Ref<GameObject> target;        // the golem
    Ref<GameObject> rootPosition;  // the ring carrying every knife
    Ref<PlayerBaseData> pdata;
    Ref<UI_GolemAttackManager> gmanager;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void DeleteBullet();

  private:
    bool isDeleted_ = false;
};

}  // namespace vrpg
