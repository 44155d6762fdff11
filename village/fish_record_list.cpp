/*
 * Turns the reply text into one length and one holder per kind. The result is built in a local
 * list and handed out only after every kind has passed, so a bad length late in the reply discards
 * the kinds read before it. The name helpers put a player's own name through the same cleaning as
 * the holders, so that the two can be compared.
 */
#include "village/fish_record_list.h"

#include "engine/core/log.h"
#include "engine/net/outside_text.h"
#include "engine/net/web_reply.h"

namespace vrpg {

namespace {
constexpr FishRecordLimit kLimits[kFishKindCount] = {
    {87, "56"},   {120, "80"},  {76, "48"},   {208, "144"}, {43, "24"},   {142, "96"},
    {175, "120"}, {76, "48"},   {175, "120"}, {230, "160"}, {120, "80"},  {175, "120"},
    {175, "120"}, {208, "144"}, {175, "120"}, {175, "120"}, {340, "240"}, {142, "96"},
    {340, "240"}, {450, "320"}, {560, "400"}, {340, "240"}, {670, "480"},
};
}  // namespace

// There is no range check; `kind` must be 0 to 22.
const FishRecordLimit& FishRecordLimitOf(int kind) { return kLimits[kind]; }

std::optional<FishRecordList> ReadFishRecordList(std::string_view body) {
    auto items = SplitReply(body);
    if (items.size() < 2 * kFishKindCount) {
        Log::Warning("Fish record list: the reply has " + std::to_string(items.size()) +
                     " items, 46 needed; the records are kept");
        return std::nullopt;
    }
    FishRecordList list;
    for (int kind = 0; kind < kFishKindCount; ++kind) {
        const std::string& length = items[2 * kind];
        auto centimetres = ParseWholeNumber(length);
        if (!centimetres) {
            Log::Warning("Fish record list: the length of kind " + std::to_string(kind) + " (\"" +
                         SafeOutsideName(length) + "\") is not a whole number; the records are kept");
            return std::nullopt;
        }
        // For kind 0, a length of 86 is kept as "86", while 87 or more becomes "56".
        const FishRecordLimit& limit = kLimits[kind];
        // Kept in plain digits, so every later reader of the saved text agrees on it.
        list.lengths[kind] = *centimetres >= limit.limit ? limit.fallback : std::to_string(*centimetres);
        list.holders[kind] = SafeOutsideName(items[2 * kind + 1]);
    }
    return list;
}

std::string ListedHolderName(std::string_view name) {
    std::string out;
    for (char ch : SafeOutsideName(name)) {
        if (ch == ',')
            out += "\xEF\xBC\x8C";
        else
            out.push_back(ch);
    }
    return out;
}

bool IsPlayersRecord(std::string_view holder, std::string_view playerName) {
    // The second comparison matters for a name such as "A,B", which differs from its listed form.
    return holder == playerName || holder == ListedHolderName(playerName);
}

}  // namespace vrpg
