#pragma once
// What kind of network the device has; a setting here, injectable in tests.
#include <optional>
#include <string_view>

namespace vrpg {

enum class NetworkReachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

// Reachable means carrier data or a local area network.
inline bool IsReachable(NetworkReachability r) { return r != NetworkReachability::NotReachable; }

// Setting words: "none", "carrier", "local".
[[nodiscard]] std::optional<NetworkReachability> ParseNetworkReachability(std::string_view word);
std::string_view NetworkReachabilityName(NetworkReachability r);

}  // namespace vrpg
