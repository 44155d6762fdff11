/*
 * Builds the path that Manager_Fishing requests for a new record; the name passes through
 * ListedHolderName before it is quoted, and the length goes in unquoted.
 */
#include "facilities/fishing/fish_record_upload.h"

#include "engine/net/web_query.h"
#include "village/fish_record_list.h"

namespace vrpg {

std::string FishRecordUploadPath(int length, std::string_view holderName, int kind) {
    const std::string size = std::to_string(length);
    const std::string name = SingleQuoted(ListedHolderName(holderName));
    const std::string id = SingleQuoted(std::to_string(kind));
    return PathWithQuery("FishingUpdate.php", {{"maxsize", size}, {"username", name}, {"id", id}});
}

}  // namespace vrpg
