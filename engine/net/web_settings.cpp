/*
 * Turns a configured address into its parts and builds request URLs from them. ParseServiceHost
 * gives nothing as soon as scheme, port or host fails its check; Url joins the parts again with
 * single slashes around the base path.
 */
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
    // Appended piece by piece: GCC 12 at -O3 misreads ":" + std::to_string(port) as an
    // overlapping copy (-Wrestrict).
    if (port > 0) {
        url += ':';
        url += std::to_string(port);
    }
    url += '/';
    // Base "/game/api/" and path "/a.php" end up as "/game/api/a.php" after the host.
    std::string_view base = TrimSlashes(basePath);
    if (!base.empty()) {
        url.append(base);
        url += '/';
    }
    while (!pathAndQuery.empty() && pathAndQuery.front() == '/') pathAndQuery.remove_prefix(1);
    url.append(pathAndQuery);
    return url;
}

std::optional<ServiceHost> ParseServiceHost(std::string_view url) {
    ServiceHost out;
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    out.scheme = std::string(url.substr(0, sep));
    if (out.scheme != "http" && out.scheme != "https") return std::nullopt;
    std::string_view rest = url.substr(sep + 3);
    size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    out.basePath = slash == std::string_view::npos ? std::string() : std::string(rest.substr(slash + 1));
    size_t colon = authority.rfind(':');
    // Replaces the struct's default of 8642, so an address without a port gets the scheme's own.
    out.port = 0;
    // With a bracketed IPv6 host nothing is split off: a ":90" after it stays in host, port
    // remains 0, and Url copies the text unchanged.
    if (colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        std::string_view digits = authority.substr(colon + 1);
        // Five digits cap the sum at 99999, so it cannot overflow int before the range check.
        if (digits.empty() || digits.size() > 5) return std::nullopt;
        int port = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return std::nullopt;
        out.port = port;
        authority = authority.substr(0, colon);
    }
    if (authority.empty()) return std::nullopt;
    // The cast keeps bytes above 127 from comparing as negative where char is signed.
    for (char c : authority)
        if (static_cast<unsigned char>(c) <= ' ' || c == '@' || c == '?' || c == '#') return std::nullopt;
    out.host = std::string(authority);
    return out;
}

}  // namespace vrpg
