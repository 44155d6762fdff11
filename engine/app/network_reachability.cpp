/*
 * Maps the reachability words of the settings to enum values and back.
 */
#include "engine/app/network_reachability.h"

namespace vrpg {

// The match is exact and case-sensitive: "local" is read, while "Local" or an empty word gives
// nullopt.
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view word) {
    if (word == "none") return NetworkReachability::NotReachable;
    if (word == "carrier") return NetworkReachability::CarrierDataNetwork;
    if (word == "local") return NetworkReachability::LocalAreaNetwork;
    return std::nullopt;
}

std::string_view NetworkReachabilityName(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "none";
        case NetworkReachability::CarrierDataNetwork:
            return "carrier";
        case NetworkReachability::LocalAreaNetwork:
            return "local";
    }
    // A value outside the enum reads as no network.
    return "none";
}

}  // namespace vrpg
