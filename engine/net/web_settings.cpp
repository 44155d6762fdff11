#include "engine/net/web_settings.h"

namespace vrpg {

namespace {
std::string_view TrimSlashes(std::string_view s) {
    while (!s.empty() && s.front() == '/') s.remove_prefix(1);
    while (!s.empty() && s.back() == '/') s.remove_suffix(1);
    return s;
}
}  // namespace

std::string ServiceHost::Url(std::string_view pathAndQuery) const {
    std::string url = scheme + "://";
    // A bare IPv6 address needs brackets before a port can follow it.
    bool ipv6 = host.find(':') != std::string::npos && host.front() != '[';
    url += ipv6 ? "[" + host + "]" : host;
    if (port > 0) url += ":" + std::to_string(port);
    url += '/';
    std::string_view base = TrimSlashes(basePath);
    if (!base.empty()) {
        url.append(base);
        url += '/';
    }
    while (!pathAndQuery.empty() && pathAndQuery.front() == '/') pathAndQuery.remove_prefix(1);
    url.append(pathAndQuery);
    return url;
}

}  // namespace vrpg
