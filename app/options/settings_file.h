#pragma once
// "key = value" settings files: one setting a line, '#' or ';' starts a comment line; a
// UTF-8 byte-order mark and "[section]" lines (as INI files have them) are skipped.
#include <map>
#include <string>
#include <string_view>

namespace vrpg {

using SettingMap = std::map<std::string, std::string, std::less<>>;

// Reads a settings file into `out` (later keys win). A missing file is not an error;
// malformed lines are logged with their line number and skipped.
bool ReadSettingsFile(const std::string& path, SettingMap& out);
// Parses the text of a settings file; `origin` names it in log lines.
void ParseSettingsText(std::string_view text, std::string_view origin, SettingMap& out);

}  // namespace vrpg
