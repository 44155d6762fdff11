#include "app/options/settings_file.h"

#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file_io.h"

namespace vrpg {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

void ParseSettingsText(std::string_view text, std::string_view origin, SettingMap& out) {
    // Editors on other systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        // An INI file's "[section]" lines group settings; every key here lives in one space.
        if (line.front() == '[' && line.back() == ']') continue;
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
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    // Regular files only, opened without waiting: a FIFO in its place must not hold the start.
    constexpr size_t kMaxSettingsBytes = 1u << 20;
    file_io::ReadResult file = file_io::ReadFile(path, kMaxSettingsBytes);
    if (!file.bytes) {
        Log::Warning("settings: " + file.error + "; ignored");
        return false;
    }
    ParseSettingsText(std::string(file.bytes->begin(), file.bytes->end()), path, out);
    return true;
}

}  // namespace vrpg
