#pragma once
// Where the game's web service lives and how long the game waits for it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/network_reachability.h"

namespace vrpg {

struct ServiceHost {
    std::string scheme = "http";
    std::string host = "127.0.0.1";
    int port = 8642;       // 0: the scheme's default port
    std::string basePath;  // e.g. "game/api"; slashes at either end do not matter

    // Full URL of a path (with its query) below the base path.
    std::string Url(std::string_view pathAndQuery) const;
};

// Reads "scheme://host[:port][/base/path]" (http or https); nothing for anything else.
[[nodiscard]] std::optional<ServiceHost> ParseServiceHost(std::string_view url);

struct WebSettings {
    ServiceHost host;
    double timeoutSeconds = 10.0;        // no complete answer by then: the request failed
    std::size_t maxBodyBytes = 1 << 20;  // a longer body is refused as a failed request
    NetworkReachability reachability = NetworkReachability::LocalAreaNetwork;
};

}  // namespace vrpg
