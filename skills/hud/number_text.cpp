/*
 * Formats a float with std::to_chars, which writes no terminator, so the returned end pointer sets
 * the length.
 */
#include "skills/hud/number_text.h"

#include <charconv>

namespace vrpg {

std::string ShortestText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace vrpg
