/*
 * Turns language words from settings into SystemLanguage values and back. Parsing lowercases the
 * text first and yields nothing for an unknown word, so callers can tell that apart from an
 * explicit "other".
 */
#include "engine/app/app_settings.h"

#include <algorithm>
#include <cctype>

namespace vrpg {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a signed char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
    std::string t = Lower(text);
    if (t == "ko" || t == "korean") return SystemLanguage::Korean;
    if (t == "en" || t == "english") return SystemLanguage::English;
    if (t == "ja" || t == "japanese") return SystemLanguage::Japanese;
    if (t == "other") return SystemLanguage::Other;
    return std::nullopt;
}

std::string_view SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Korean:
            return "korean";
        case SystemLanguage::English:
            return "english";
        case SystemLanguage::Japanese:
            return "japanese";
        case SystemLanguage::Other:
            break;
    }
    // Reached for Other and for a value outside the enum.
    return "other";
}

}  // namespace vrpg
