/*
 * Turns the service's reply into a NoticeReply and compares version strings. Both functions log
 * and give a negative answer on input they cannot use, so the caller shows no notice.
 */
#include "core/shell/notice_reply.h"

#include "engine/core/log.h"
#include "engine/net/outside_text.h"
#include "engine/net/web_reply.h"

namespace vrpg {

std::optional<NoticeReply> ReadNoticeReply(std::string_view body) {
    auto items = SplitReply(body);
    if (items.size() < 7) {
        Log::Warning("Update notice: the reply has " + std::to_string(items.size()) +
                     " items, 7 needed; no notice");
        return std::nullopt;
    }
    NoticeReply reply;
    // Item 0 is the version, 1 to 3 the titles and 4 to 6 the texts, so i = 1 takes items 2 and 5.
    reply.version = items[0];
    for (int i = 0; i < 3; ++i) {
        reply.titles[i] = items[1 + i];
        reply.texts[i] = items[4 + i];
    }
    return reply;
}

bool IsNewerVersion(std::string_view appVersion, std::string_view publishedVersion) {
    auto current = ParseDecimal(appVersion);
    auto published = ParseDecimal(publishedVersion);
    if (!current || !published) {
        Log::Warning("Update notice: cannot compare versions \"" + std::string(appVersion) + "\" and \"" +
                     SafeOutsideName(publishedVersion) + "\"; no notice");
        return false;
    }
    // Strictly greater, so an equal version gives no notice.
    return *published > *current;
}

}  // namespace vrpg
