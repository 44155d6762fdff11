#pragma once
// HTTP GET to the game's service on libcurl's multi interface, driven by Poll() from the frame
// loop: no threads, every outcome is delivered on the caller's thread inside Poll().
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/net/web_request.h"
#include "engine/net/web_settings.h"

namespace vrpg {

class HttpClient {
  public:
    // Seconds on a monotonic clock; the timeout is measured on it.
    using Clock = std::function<double()>;
    static double SteadySeconds();

    explicit HttpClient(WebSettings settings = {}, Clock clock = SteadySeconds);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of `pathAndQuery` on the service host. The outcome arrives in a later Poll();
    // without a reachable network the request fails there at once.
    std::shared_ptr<const WebRequest> Get(std::string_view pathAndQuery);

    // Moves transfers on, delivers finished ones and fails those past the timeout. Never blocks.
    void Poll();
    // Waits up to `maxMilliseconds` for socket activity, so a caller that only waits for a
    // reply need not spin. Returns at once when nothing is under way.
    void WaitForActivity(int maxMilliseconds);

    // Replaces the clock; transfers under way keep their start times.
    void SetClock(Clock clock) { clock_ = std::move(clock); }

    std::size_t inFlight() const { return transfers_.size() + refused_.size(); }
    WebSettings& settings() { return settings_; }
    const WebSettings& settings() const { return settings_; }

  private:
    struct Transfer;
    static size_t CollectBody(char* data, size_t size, size_t count, void* transfer);
    void Finish(Transfer& transfer, int curlCode);
    void Remove(Transfer& transfer);

    WebSettings settings_;
    Clock clock_;
    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::shared_ptr<WebRequest>> refused_;  // failed before any transfer began
    std::vector<void*> idleHandles_;                    // finished easy handles, reset, for the next requests
};

}  // namespace vrpg
