#include "engine/net/outside_text.h"

namespace vrpg {

std::string SafeOutsideName(std::string_view name, int maxCodePoints) {
    std::string out;
    out.reserve(name.size());
    int codePoints = 0;
    for (char ch : name) {
        // Control characters (NUL, BEL, ESC ...) would reach a terminal as commands: dropped.
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) continue;
        bool continuation = (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
        if (!continuation && ++codePoints > maxCodePoints) break;
        if (ch == '<') {
            out += "\xEF\xBC\x9C";
        } else if (ch == '>') {
            out += "\xEF\xBC\x9E";
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

}  // namespace vrpg
