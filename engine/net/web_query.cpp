/*
 * Builds a request path by appending key=value pairs, passing each value through PercentEncode.
 * SingleQuoted only wraps a text; its quotes are encoded later if the result is used as a query
 * value.
 */
#include "engine/net/web_query.h"

namespace vrpg {

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, in which each byte turns into three characters.
    out.reserve(value.size() * 3);
    for (char ch : value) {
        // Without the cast a byte above 0x7F could be negative and index outside kHex. The byte
        // 0x2F gives "%2F".
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

std::string SingleQuoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out.push_back('\'');
    out.append(value);
    out.push_back('\'');
    return out;
}

std::string PathWithQuery(std::string_view path, std::initializer_list<QueryParam> params) {
    std::string out(path);
    // Only the first pair gets "?"; with no pairs the path comes back unchanged.
    char separator = '?';
    for (const auto& [key, value] : params) {
        out.push_back(separator);
        out.append(key);
        out.push_back('=');
        out.append(PercentEncode(value));
        separator = '&';
    }
    return out;
}

}  // namespace vrpg
