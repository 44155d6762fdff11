#pragma once
// Command-line options of village-rpg-service.
#include <optional>
#include <string>
#include <vector>

namespace vrpg::service {

struct ServiceOptions {
    int port = 8642;  // the game's default service port; 0 picks a free one
    std::string databasePath = "village-rpg-service.sqlite";
    // Notice seed: each given value replaces the stored one at start-up.
    std::optional<std::string> noticeVersion;
    std::optional<std::string> noticeTitles[3];  // ko, en, ja
    std::optional<std::string> noticeTexts[3];
    bool help = false;
};

// Parses argv[1..]; on a bad option returns nothing and sets `error`.
[[nodiscard]] std::optional<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args,
                                                                std::string& error);
const char* ServiceUsage();

}  // namespace vrpg::service
