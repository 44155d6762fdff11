#pragma once
// RGBA colour in 0..1 floats, as the UI, text meshes and materials hold it.
#include <optional>
#include <string_view>

namespace vrpg {

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    // Same colour with another alpha (a mark dimmed or shown keeps its tint).
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "#RGB", "#RRGGBB", "#RRGGBBAA" or one of the colour names rich text knows
    // ("red", "white", ...); nothing for anything else.
    static std::optional<Color> FromHtml(std::string_view text);
};

}  // namespace vrpg
