#pragma once
// The plain-text form of what is visible, as `show` prints it.
#include <iosfwd>
#include <string>

#include "app/front/front_view.h"

namespace vrpg {

void PrintView(const FrontView& view, std::ostream& out);
// "[#####.....] 50%": a gauge as a bar of `width` cells.
std::string GaugeBar(float fill, int width);
const char* MapKindName(MapKind kind);

}  // namespace vrpg
