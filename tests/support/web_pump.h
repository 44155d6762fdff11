#pragma once
// Waiting for replies of a real local service without sleeping: each round waits on the
// client's sockets, then polls. Rounds are bounded so a broken service fails the test.
#include <functional>

#include "engine/core/engine.h"
#include "engine/net/http_client.h"
#include "engine/net/web_service.h"

namespace vrpg::testing {

inline bool PumpUntilDone(HttpClient& client, const WebRequest& request, int maxRounds = 400) {
    for (int i = 0; i < maxRounds && !request.done(); ++i) {
        client.WaitForActivity(25);
        client.Poll();
    }
    return request.done();
}

// Steps the engine one frame at a time until `condition` holds.
inline bool StepUntil(Engine& engine, const std::function<bool()>& condition, int maxFrames = 400) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        engine.Service<WebService>().client().WaitForActivity(25);
        engine.Step();
    }
    return condition();
}

// Steps the engine until every request under way was delivered and the routines waiting for
// them went on (both happen in the same frame).
inline bool StepUntilRepliesDelivered(Engine& engine, int maxFrames = 400) {
    HttpClient& client = engine.Service<WebService>().client();
    return StepUntil(
        engine, [&client] { return client.inFlight() == 0; }, maxFrames);
}

}  // namespace vrpg::testing
