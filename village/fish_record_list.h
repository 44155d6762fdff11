#pragma once
// The shared fish record list the village downloads: one longest catch and its holder per kind.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vrpg {

inline constexpr int kFishKindCount = 23;

struct FishRecordList {
    std::array<std::string, kFishKindCount> lengths;  // whole centimetres, as text
    std::array<std::string, kFishKindCount> holders;
};

// No catch of a kind reaches its limit; a record at or above it is replaced by the fallback.
struct FishRecordLimit {
    int limit;
    const char* fallback;
};
const FishRecordLimit& FishRecordLimitOf(int kind);

// Reads a "FishingLoad.php" reply: 46 items, length and holder per kind in kind order (more
// are ignored). A reply that is short or has a length that is not a whole number is refused
// whole (logged), so the records are never half replaced. Holder names come from other
// players and are made safe to show.
std::optional<FishRecordList> ReadFishRecordList(std::string_view body);

}  // namespace vrpg
