#pragma once
// A carousel that stands on the hero and turns a child about the vertical, reversing every
// `maxTime` seconds; the magicmon's base rides on it, so the magicmon's home circles the hero.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class BesetTargetRotate : public Component {
    VRPG_COMPONENT(BesetTargetRotate)

    float RotationSpeed = 0.5f;
    float maxTime = 10;
    Ref<GameObject> magicmonRotationTarget;
    float coolTime = 0;
    int Dumping = 100;
    bool isChangeDir = false;
    Ref<GameObject> bplayer;

    void Start() override;
    void Update() override;
};

}  // namespace vrpg
