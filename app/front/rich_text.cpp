#include "app/front/rich_text.h"

namespace vrpg {

namespace {

constexpr std::string_view kTags[] = {"b", "i", "color", "size", "material", "quad"};

// Length of the tag starting at text[0] ('<'), or 0 when it is not one we know.
size_t TagLength(std::string_view text) {
    size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view body = text.substr(1, close - 1);
    bool ending = !body.empty() && body.front() == '/';
    if (ending) body.remove_prefix(1);
    size_t nameEnd = 0;
    while (nameEnd < body.size() && body[nameEnd] >= 'a' && body[nameEnd] <= 'z') ++nameEnd;
    std::string_view name = body.substr(0, nameEnd);
    std::string_view rest = body.substr(nameEnd);
    bool known = false;
    for (auto k : kTags) known = known || k == name;
    if (!known) return 0;
    if (ending && !rest.empty()) return 0;
    // An opening tag is bare or carries a value ("=..." or, for quad, attributes).
    if (!ending && !rest.empty() && rest.front() != '=' && rest.front() != ' ') return 0;
    if (rest.find('<') != std::string_view::npos) return 0;
    return close + 1;
}

}  // namespace

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (size_t n = TagLength(text.substr(i))) {
                i += n;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace vrpg
