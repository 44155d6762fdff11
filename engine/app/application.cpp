/*
 * Holds the device settings and carries application-wide events to components. Quit and Pause
 * change their flag first and then broadcast to the live components, so a repeated call, even from
 * inside a callback, returns early.
 */
#include "engine/app/application.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

Application::Application(Engine& engine) : engine_(engine) {}

Application& Application::Current() { return Engine::Current()->Service<Application>(); }

void Application::Configure(AppSettings settings) { settings_ = std::move(settings); }

std::string Application::GetSetting(std::string_view key, std::string_view fallback) const {
    auto it = settings_.values.find(key);
    // A setting stored as an empty string counts as set and comes back empty, not as the fallback.
    return it == settings_.values.end() ? std::string(fallback) : it->second;
}

void Application::SetSetting(std::string key, std::string value) {
    settings_.values[std::move(key)] = std::move(value);
}

bool Application::OpenURL(std::string_view url) {
    static constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
    bool schemeOk = false;
    for (std::string_view s : kSchemes) schemeOk |= url.starts_with(s) && url.size() > s.size();
    bool clean = true;
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and would be
    // refused as control characters.
    for (char c : url) clean &= static_cast<unsigned char>(c) > 0x20 && c != 0x7f;
    if (!schemeOk || !clean) {
        Log::Warning("OpenURL refused an address that is not a web or store link");
        return false;
    }
    openedUrls_.emplace_back(url);
    Log::Info("OpenURL " + std::string(url));
    return true;
}

template <class Call>
void Application::Broadcast(Call call) {
    // Live: on an object active in the scene and not being destroyed. Callbacks may create or
    // destroy objects; the ones made meanwhile are not called.
    std::vector<Ref<Component>> targets;
    // The references are gathered before any callback runs, and each target is tested again just
    // before its call, since an earlier callback may have destroyed or deactivated it.
    for (Component* c : engine_.FindObjectsOfType<Component>()) targets.emplace_back(c);
    for (auto& r : targets)
        if (Component* c = r.get();
            c && c->gameObject().activeInHierarchy() && !c->gameObject().destroyPending())
            call(*c);
}

void Application::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    Log::Info("application quit");
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

void Application::Pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

}  // namespace vrpg
