#include "core/state/state_settings.h"

#include "engine/core/engine.h"

namespace vrpg {

StateSettings& StateSettingsOf(const Component& component) {
    return component.gameObject().engine().Service<StateSettings>();
}

}  // namespace vrpg
