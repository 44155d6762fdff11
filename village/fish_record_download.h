#pragma once
// Fetches the shared fish record list each time the village starts, if the network was
// reachable when this component was created, and writes it into the player's fish records
// (lengths and holders of all 23 kinds). A failed request or an unreadable reply keeps the
// records as they were; the download itself saves nothing.
//
// The villager windows start it when they are created:
//   gameObject().AddComponent<FishRecordDownload>();
#include "core/state/player_base_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "village/fish_record_list.h"

namespace vrpg {

class FishRecordDownload : public Component {
    VRPG_COMPONENT(FishRecordDownload)

    Ref<PlayerBaseData> pdata;
    bool isNetwork = false;
    FishRecordList fishRankingData;  // the last reply read whole

    void Awake() override;
    Routine FishingLoadWebData();
    // Copies every kind's length and holder into the live records.
    void AddFishRankingData();
};

}  // namespace vrpg
