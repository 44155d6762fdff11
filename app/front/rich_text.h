#pragma once
// Texts may carry the interface's rich-text tags (<color=#099802>, <size=18>, <b>, ...);
// the terminal cannot draw them, so they are taken out. Only well-formed tags of the known
// kinds go: a "<" that starts no such tag stays as written.
#include <string>
#include <string_view>

namespace vrpg {

std::string StripRichText(std::string_view text);

}  // namespace vrpg
