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

// A holder's name as the shared list can carry it: the list separates its items with ",",
// so a "," in the name becomes the full-width "，"; tags cannot form, as in every name the
// list brings (SafeOutsideName).
std::string ListedHolderName(std::string_view name);
// Whether a record's holder is the player, as typed or as the list carries the name.
bool IsPlayersRecord(std::string_view holder, std::string_view playerName);

}  // namespace vrpg
