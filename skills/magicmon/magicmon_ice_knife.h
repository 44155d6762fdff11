#pragma once
// One knife of the ice magicmon's knife ring: the ring rides on the hero for 50 s (or until
// the next ring) and each knife hurts every enemy it newly touches by 0.3 of a magicmon roll.
#include "core/scene/method_names.h"
#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace vrpg {

class PlayerBaseData;

class Magicmon_IceKnife : public Component {
    VRPG_COMPONENT(Magicmon_IceKnife)
    static void RegisterMethods(MethodTable& t) {
        t.Add(method::kDeleteBullet, &Magicmon_IceKnife::DeleteBullet);
    }

    Prefab deleteFx, hitFx;
    int damage = 0;
    Ref<GameObject> target;        // the hero
    Ref<GameObject> rootPosition;  // the ring carrying every knife
    Ref<PlayerBaseData> pdata;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void DeleteBullet();
};

}  // namespace vrpg
