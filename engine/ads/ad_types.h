#pragma once
// Plain data passed between the rewarded-ads service, its provider and the game.
#include <string>
#include <vector>

namespace vrpg {

// What a load asks for; the game sends the default (empty) request.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdEventType { Initialized, Loaded, FailedToLoad, Rewarded, Closed };

struct AdEventArgs {
    AdEventType type = AdEventType::Loaded;
    AdReward reward;      // Rewarded only
    std::string message;  // FailedToLoad: why
};

}  // namespace vrpg
