#pragma once
// The service host setting is written as a URL ("http://10.0.0.2:9000/game"); the web client
// wants its parts.
#include <optional>
#include <string_view>

#include "engine/net/web_settings.h"

namespace vrpg {

// Refuses anything but http/https, a plain host name or address (IPv6 in brackets), an
// optional port 1..65535 and a path without query or fragment.
std::optional<ServiceHost> ParseServiceUrl(std::string_view url);

}  // namespace vrpg
