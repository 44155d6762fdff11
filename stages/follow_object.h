#pragma once
// The distance switch of an enemy template: it sits beside the enemy's body, follows it and
// keeps it switched on only while the hero is within `hideRange`, so far enemies sleep and
// enemies a spawner switched off wake when the hero comes near.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace vrpg {

class FollowObject : public Component {
    VRPG_COMPONENT(FollowObject)

    float hideRange = 28;
    // With isBipRootFollow, follow "PVPBipRoot" instead of "BipRoot".
    bool isPvp = false;
    // Take the target by tag on the first frame instead of the editor's target.
    bool isBipRootFollow = false;
    // Follow only, never switch (the castle defence's monsters).
    bool isDefence = false;
    // The object followed and switched: for enemies the one carrying the health record.
    Ref<GameObject> target;
    Ref<GameObject> bplayer;
    float distance = 0;

    void Start() override;
    void Update() override;
};

}  // namespace vrpg
