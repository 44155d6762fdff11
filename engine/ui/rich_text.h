#pragma once
// Rich-text markup in UI texts and text meshes: <b>, <i>, <color=...>, <size=...> and their
// closing tags. Texts keep the markup verbatim; front ends turn it into styled runs or strip
// it. A tag that is not one of these, has a bad value, or closes nothing stays as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace vrpg {

struct RichTextRun {
    std::string text;
    std::optional<Color> color;  // none: the component's own colour
    float size = 0;              // 0: the component's own font size
    bool bold = false;
    bool italic = false;
};

// Consecutive text of one style forms one run; empty input gives no runs.
std::vector<RichTextRun> ParseRichText(std::string_view markup);
// The text a player reads, without the markup.
std::string StripRichText(std::string_view markup);

}  // namespace vrpg
