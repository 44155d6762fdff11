#pragma once
// Building request paths with query values that reach the service byte for byte.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace vrpg {

// Percent-encodes every byte other than the RFC 3986 unreserved set (letters, digits, "-", ".",
// "_", "~") as "%XX" with upper-case hex. The input is taken as UTF-8 bytes.
std::string PercentEncode(std::string_view value);

// The value wrapped in single quotes, as the service expects its text keys.
std::string SingleQuoted(std::string_view value);

// "path?key=value&key=value" with every value percent-encoded; keys are written as given.
using QueryParam = std::pair<std::string_view, std::string_view>;
std::string PathWithQuery(std::string_view path, std::initializer_list<QueryParam> params);

}  // namespace vrpg
