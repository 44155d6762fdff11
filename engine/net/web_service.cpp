#include "engine/net/web_service.h"

#include "engine/core/engine.h"

namespace vrpg {

WebService::WebService(Engine& engine) {
    engine.AddPhaseHook(FramePhase::Deliver, [this] { client_.Poll(); });
}

WebService& Web() { return Engine::Current()->Service<WebService>(); }

}  // namespace vrpg
