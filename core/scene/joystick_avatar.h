#pragma once
// What the on-screen stick reads and writes on the character it walks: the village avatar
// derives from this, so the stick needs nothing else of it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace vrpg {

class JoystickAvatar : public Component {
    VRPG_COMPONENT(JoystickAvatar)
    bool isMove = false;    // a drag is running
    bool isArrive = false;  // stopped by the start of a talk
    Ref<NavMeshAgent> playerAgent;
    float speed = 10;  // units per second

    virtual void AniRun() {}
    virtual void AniIdle() {}
    // Hides the ad window when it is open; a touch on the stick closes it.
    virtual void SaleAdsWindowClose() {}
};

}  // namespace vrpg
