#pragma once
// The engine's web client: one per engine, polled at the start of every frame so that replies
// reach game code on the main thread before any component or routine runs.
//
//   auto request = Web().Get("FishingLoad.php");
//   co_await WaitForReply(request);
//   if (!request->failed()) Use(request->text());
#include <memory>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/net/http_client.h"

namespace vrpg {

class Engine;

class WebService {
  public:
    explicit WebService(Engine& engine);

    // The device's reachability and the service host setting are read at each request, so
    // the app's settings stay the one source of truth.
    std::shared_ptr<const WebRequest> Get(std::string_view pathAndQuery);
    HttpClient& client() { return client_; }
    WebSettings& settings() { return client_.settings(); }
    NetworkReachability reachability() const { return client_.settings().reachability; }

  private:
    void SyncWithApplication();

    Engine& engine_;
    HttpClient client_;
};

// The running engine's web service.
WebService& Web();

// Resumes the routine in the frame the reply (or its failure) is delivered.
inline Until WaitForReply(std::shared_ptr<const WebRequest> request) {
    return Until([request = std::move(request)] { return request->done(); });
}

}  // namespace vrpg
