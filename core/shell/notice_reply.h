#pragma once
// The update notice the service publishes: the latest app version and its notice texts.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vrpg {

struct NoticeReply {
    std::string version;
    std::array<std::string, 3> titles;  // Korean, English, Japanese
    std::array<std::string, 3> texts;
};

// Reads a "NoticeLoad.php" reply: version, three titles, three texts (more items are
// ignored). A reply of fewer than 7 items is refused (logged): no notice is half filled.
std::optional<NoticeReply> ReadNoticeReply(std::string_view body);

// Both versions read as decimal numbers (so 1.10 is below 1.9); true when the published one
// is greater. A version that is not a number gives false, with a log line.
bool IsNewerVersion(std::string_view appVersion, std::string_view publishedVersion);

}  // namespace vrpg
