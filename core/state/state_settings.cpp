/*
 * Reads the save folder and the language from the Application service of the component's engine,
 * anew on each call.
 */
#include "core/state/state_settings.h"

#include "engine/app/application.h"
#include "engine/core/engine.h"

namespace vrpg {

StateSettings StateSettingsOf(const Component& component) {
    const Application& app = component.gameObject().engine().Service<Application>();
    return {std::filesystem::path(app.persistentDataPath()), app.systemLanguage()};
}

}  // namespace vrpg
