/*
 * Splits a service URL by hand into scheme, host, port and base path, from left to right, and
 * refuses the whole text at the first part that does not fit.
 */
#include "app/options/service_url.h"

#include <cctype>
#include <charconv>

namespace vrpg {

namespace {
bool HostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}
bool PathChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '-' || c == '_' ||
           c == '~';
}
}  // namespace

std::optional<ServiceHost> ParseServiceUrl(std::string_view url) {
    ServiceHost h;
    size_t sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    h.scheme = std::string(url.substr(0, sep));
    if (h.scheme != "http" && h.scheme != "https") return std::nullopt;
    url.remove_prefix(sep + 3);
    // Without a slash the whole rest is the authority and the base path stays empty.
    size_t slash = url.find('/');
    std::string_view authority = url.substr(0, slash);
    std::string_view path = slash == std::string_view::npos ? std::string_view{} : url.substr(slash);

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        size_t close = authority.find(']');
        // In "[::1]:8080" the bracket closes at 4, giving host "::1" without brackets and ":8080"
        // as the rest. A close below 2 means empty brackets.
        if (close == std::string_view::npos || close < 2) return std::nullopt;
        std::string_view v6 = authority.substr(1, close - 1);
        for (char c : v6)
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
        h.host = std::string(v6);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            portText = rest.substr(1);
            if (portText.empty()) return std::nullopt;
        }
    } else {
        size_t colon = authority.find(':');
        std::string_view name = authority.substr(0, colon);
        if (name.empty()) return std::nullopt;
        // "@" is not a host character, so "user@host" is refused.
        for (char c : name)
            if (!HostChar(c)) return std::nullopt;
        h.host = std::string(name);
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
    }
    // Zero stands for no port given; a written port must be at least 1, so the two cannot be
    // confused.
    h.port = 0;
    if (!portText.empty()) {
        auto [p, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), h.port);
        if (ec != std::errc{} || p != portText.data() + portText.size() || h.port < 1 || h.port > 65535)
            return std::nullopt;
    }
    // "?", "#" and "%" are outside the allowed set, which keeps out queries, fragments and
    // escapes.
    for (char c : path)
        if (!PathChar(c)) return std::nullopt;
    h.basePath = std::string(path);
    return h;
}

}  // namespace vrpg
