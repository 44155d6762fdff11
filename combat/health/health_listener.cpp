/*
 * Collects an object's components that also implement HealthListener, pairing each with a Ref so
 * Tell can skip freed ones.
 */
#include "combat/health/health_listener.h"

#include "engine/core/game_object.h"

namespace vrpg {

HealthListeners HealthListeners::On(GameObject& object) {
    HealthListeners found;
    for (Component* c : object.GetComponents<Component>())
        if (auto* listener = dynamic_cast<HealthListener*>(c)) found.entries_.push_back({c, listener});
    return found;
}

}  // namespace vrpg
