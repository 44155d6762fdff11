#pragma once
// Text written by other players (record holders, ranking names) arrives through the service
// and is shown in rich-text labels; it must not be able to open tags or stretch a layout.
#include <string>
#include <string_view>

namespace vrpg {

// "<" and ">" become the full-width "＜" and "＞", so no tag can form whatever the label's
// renderer; control characters are dropped; the text is cut to `maxCodePoints` UTF-8
// characters.
std::string SafeOutsideName(std::string_view name, int maxCodePoints = 20);

}  // namespace vrpg
