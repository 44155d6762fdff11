#include "app/options/settings_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace vrpg {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

void ParseSettingsText(std::string_view text, std::string_view origin, SettingMap& out) {
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        size_t eq = line.find('=');
        std::string_view key = eq == std::string_view::npos ? line : Trim(line.substr(0, eq));
        if (eq == std::string_view::npos || key.empty()) {
            Log::Warning(std::string(origin) + ":" + std::to_string(lineNo) +
                         ": not a \"key = value\" line, skipped");
            continue;
        }
        out[std::string(key)] = std::string(Trim(line.substr(eq + 1)));
    }
}

bool ReadSettingsFile(const std::string& path, SettingMap& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    ParseSettingsText(text.str(), path, out);
    return true;
}

}  // namespace vrpg
