/*
 * Parses a colour written as markup text into floats. Names and hex digits both become one packed
 * integer, red in the top byte and alpha in the lowest, which FromRgba unpacks. Text that is
 * neither a known name nor valid hex gives nullopt.
 */
#include "engine/math/color.h"

#include <array>
#include <utility>

namespace vrpg {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Names and values as rich-text markup spells them.
constexpr std::array<std::pair<std::string_view, unsigned>, 22> kNamed{{
    {"aqua", 0x00FFFFFF},   {"black", 0x000000FF},     {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},   {"darkblue", 0x0000A0FF},  {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},
    {"grey", 0x808080FF},   {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},    {"magenta", 0xFF00FFFF},
    {"maroon", 0x800000FF}, {"navy", 0x000080FF},      {"olive", 0x808000FF},   {"orange", 0xFFA500FF},
    {"purple", 0x800080FF}, {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},  {"teal", 0x008080FF},
    {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF},
}};

Color FromRgba(unsigned v) {
    return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
            (v & 0xFF) / 255.0f};
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() != '#') {
        // The match is exact, so "Red" is not found, although hex digits may be in either case.
        for (auto& [name, value] : kNamed)
            if (name == text) return FromRgba(value);
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned digits[8] = {};
    for (size_t i = 0; i < hex.size(); ++i) {
        int d = HexDigit(hex[i]);
        if (d < 0) return std::nullopt;
        digits[i] = static_cast<unsigned>(d);
    }
    unsigned rgba = 0;
    if (hex.size() == 3) {
        // Times 17 doubles a hex digit: A is 10, and 170 is 0xAA. "#F80" thus becomes 0xFF8800,
        // and the next line appends full alpha.
        for (int i = 0; i < 3; ++i) rgba = (rgba << 8) | (digits[i] * 17);
        rgba = (rgba << 8) | 0xFF;
    } else {
        // Eight digits fill all 32 bits, alpha included; six leave room for the opaque byte added
        // below.
        for (size_t i = 0; i < hex.size(); ++i) rgba = (rgba << 4) | digits[i];
        if (hex.size() == 6) rgba = (rgba << 8) | 0xFF;
    }
    return FromRgba(rgba);
}

}  // namespace vrpg
