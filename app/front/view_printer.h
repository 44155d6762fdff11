#pragma once
// The plain-text form of what is visible, as `show` prints it.
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/front/front_view.h"

namespace vrpg {

void PrintView(const FrontView& view, std::ostream& out);
// The text with every control character but line breaks and tabs written as "\x1B" and the
// like, so no text of the game (a name from the service, say) can drive the terminal.
std::string EscapeControls(std::string_view text);
// "[#####.....] 50%": a gauge as a bar of `width` cells.
std::string GaugeBar(float fill, int width);
const char* MapKindName(MapKind kind);

}  // namespace vrpg
