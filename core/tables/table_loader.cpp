/*
 * Checks the header and parses the cells for the FillTable template, and words its error messages.
 * Bad data is reported through return values: CheckHeader gives an error text, empty on success,
 * and the parsers give false, which FillTable turns into a message with BadValue and Where before
 * it stops.
 */
#include "core/tables/table_loader.h"

#include <algorithm>

namespace vrpg::table_loader_detail {

std::string Where(std::string_view file, int line) { return std::string(file) + ":" + std::to_string(line); }

std::string Where(std::string_view file, int line, int row, std::string_view column) {
    return Where(file, line) + ": row " + std::to_string(row) + ", column " + std::string(column);
}

std::string CheckHeader(std::string_view file, const CsvRecord& header,
                        const std::vector<std::string_view>& expected) {
    const std::string at = Where(file, header.line) + ": header";
    const auto& got = header.fields;
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (std::find(expected.begin(), expected.end(), got[i]) == expected.end())
            return at + ", column " + std::to_string(i + 1) + ": \"" + got[i] +
                   "\" is not a column of this table";
        if (std::find(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(i), got[i]) !=
            got.begin() + static_cast<std::ptrdiff_t>(i))
            return at + ": column \"" + got[i] + "\" appears twice";
    }
    for (std::string_view name : expected)
        if (std::find(got.begin(), got.end(), name) == got.end())
            return at + ": column \"" + std::string(name) + "\" is missing";
    // The loops above have shown that both lists hold the same names once each, so they are
    // equally long and got[i] stays in range.
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (got[i] != expected[i])
            return at + ", column " + std::to_string(i + 1) + ": \"" + got[i] + "\" stands where \"" +
                   std::string(expected[i]) + "\" belongs";
    return {};
}

// The whole text must be consumed: "12a" stops at the a and fails, as do a leading space, a plus
// sign and a value too large for int. A failed call may still have changed out; "12a" leaves 12
// there.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
    return !text.empty() && ec == std::errc() && ptr == end;
}

std::string BadValue(const std::string& text, std::string_view wanted) {
    if (text.empty()) return "the value is empty, " + std::string(wanted) + " is needed";
    return "\"" + text + "\" is not " + std::string(wanted);
}

}  // namespace vrpg::table_loader_detail
