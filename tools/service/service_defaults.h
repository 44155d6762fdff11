#pragma once
// What a new service database starts with.
#include <string>

#include "tools/service/service_store.h"

namespace vrpg::service {

NoticeRecord DefaultNotice();
// The record every new game also starts from, so a fresh service changes nothing on download.
FishRecord DefaultFishRecord(int kind);
// Rows worth from 690 points down to 0, so that a new player claims the last one.
std::string DefaultRankingRow(int id);

}  // namespace vrpg::service
