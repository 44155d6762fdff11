#pragma once
// Reading the service's text replies: comma-separated items, numbers in them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrpg {

// Splits a reply body at every ",". Empty items count (a trailing "," gives an empty last item,
// an empty body one empty item). White space at the start of the first item is dropped.
std::vector<std::string> SplitReply(std::string_view body);

// Splits at every occurrence of `separator`, keeping empty pieces; no trimming.
std::vector<std::string> SplitText(std::string_view text, char separator);

// Drops leading white space: ASCII spaces, tabs and line breaks and the other Unicode
// white-space characters (UTF-8).
std::string_view TrimLeadingWhiteSpace(std::string_view text);

// Whole number in decimal: optional white space, optional sign, digits, optional white space,
// within the 32-bit range. Anything else gives nothing.
[[nodiscard]] std::optional<int> ParseWholeNumber(std::string_view text);

// Decimal real with a point, optional sign and exponent, surrounded by optional white space.
// Anything else (also "inf", "nan", hexadecimal) gives nothing.
[[nodiscard]] std::optional<float> ParseDecimal(std::string_view text);

}  // namespace vrpg
