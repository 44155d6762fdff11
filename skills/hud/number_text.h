#pragma once
// A real number as the HUD writes it: the shortest text that reads back to the same float,
// locale-independent ("32.5", "25", "0.1").
#include <string>

namespace vrpg {

std::string ShortestText(float value);

}  // namespace vrpg
