#include "tools/service/service_defaults.h"

namespace vrpg::service {

NoticeRecord DefaultNotice() {
    return NoticeRecord{
        "1.0",
        {"업데이트 안내", "Update notice", "アップデートのお知らせ"},
        {"새 버전이 나왔습니다.", "A new version is out.", "新しいバージョンが出ました。"},
    };
}

FishRecord DefaultFishRecord(int kind) {
    static constexpr const char* kLengths[kFishKinds] = {
        "56",  "80",  "48",  "144", "24",  "96", "120", "48",  "120", "160", "80", "120",
        "120", "144", "120", "120", "240", "96", "240", "320", "400", "240", "480"};
    return FishRecord{kind, kLengths[kind], "Guest" + std::to_string(kind)};
}

std::string DefaultRankingRow(int id) {
    int points = (kRankingRows - 1 - id) * 10;
    // Name, points, level 10, sword-and-shield kit, a golem and a magicmon, and five warriors,
    // an ogre, two archers, a wizard and two bombers in the army sockets.
    return "User" + std::to_string(id) + "/" + std::to_string(points) +
           "/10/1/1/1/1/50/0.5/1/20/1/15/0/0/0/0/0/3/1/1/4/2/2";
}

}  // namespace vrpg::service
