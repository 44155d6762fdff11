/*
 * On waking this looks up the player's data and, if the network is reachable, starts a routine
 * that waits for the reply, parses it whole and only then copies it over the live records. Every
 * failing step ends the routine before the copy.
 */
#include "village/fish_record_download.h"

#include <tuple>

#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/net/web_service.h"

namespace vrpg {

void FishRecordDownload::Awake() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "FishRecordDownload");
    isNetwork = IsReachable(Application::Current().internetReachability());
    if (pdata && isNetwork) StartRoutine(FishingLoadWebData());
}

Routine FishRecordDownload::FishingLoadWebData() {
    auto request = Web().Get("FishingLoad.php");
    co_await WaitForReply(request);
    if (request->failed()) co_return;  // the client logged why; the records are kept
    auto list = ReadFishRecordList(request->text());
    if (!list) co_return;
    // The parsed list must be moved into the member first, since AddFishRankingData reads it from
    // there.
    fishRankingData = std::move(*list);
    AddFishRankingData();
}

void FishRecordDownload::AddFishRankingData() {
    PlayerBaseData* p = pdata.get();
    if (!p) return;
    static_assert(std::tuple_size_v<decltype(p->fishLength)> == kFishKindCount);
    for (size_t k = 0; k < fishRankingData.lengths.size(); ++k) {
        p->fishLength[k] = fishRankingData.lengths[k];
        p->fishUser[k] = fishRankingData.holders[k];
    }
}

}  // namespace vrpg
