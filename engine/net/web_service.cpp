/*
 * Carries game requests to the HTTP client: each Get first copies the application's reachability
 * and host setting into the client's settings, and a hook polls the client in the Deliver phase.
 */
#include "engine/net/web_service.h"

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace vrpg {

WebService::WebService(Engine& engine) : engine_(engine) {
    engine.AddPhaseHook(FramePhase::Deliver, [this] { client_.Poll(); });
}

void WebService::SyncWithApplication() {
    Application* app = engine_.FindService<Application>();
    if (!app) return;
    client_.settings().reachability = app->internetReachability();
    std::string host = app->GetSetting(AppSettingKeys::ServiceHost);
    // An empty setting leaves the host as it was; reachability has already been updated by then.
    if (host.empty()) return;
    if (auto parsed = ParseServiceHost(host))
        client_.settings().host = *parsed;
    else
        Log::Warning("the service host setting is not an http(s) address; keeping the previous host");
}

std::shared_ptr<const WebRequest> WebService::Get(std::string_view pathAndQuery) {
    SyncWithApplication();
    return client_.Get(pathAndQuery);
}

WebService& Web() { return Engine::Current()->Service<WebService>(); }

}  // namespace vrpg
