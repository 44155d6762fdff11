/*
 * Finds the current event system through the running engine's UiSystem service.
 */
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"

namespace vrpg {

EventSystem* EventSystem::current() {
    Engine* e = Engine::Current();
    return e ? e->Service<UiSystem>().currentEventSystem() : nullptr;
}

}  // namespace vrpg
