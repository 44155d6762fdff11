#pragma once
// The new-record upload: "FishingUpdate.php" with the length, the holder's name and the
// kind, the two texts in single quotes, every value percent-encoded as UTF-8.
#include <string>
#include <string_view>

namespace vrpg {

std::string FishRecordUploadPath(int length, std::string_view holderName, int kind);

}  // namespace vrpg
