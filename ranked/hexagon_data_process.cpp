/*
 * Downloads the ranking list in a coroutine, parses it over the rows already in userData and then
 * starts the ranking calculation. The calculation comes last on both paths, so it sees either the
 * new rows or the ones that were there before.
 */
#include "ranked/hexagon_data_process.h"

#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/core/log.h"
#include "engine/net/web_reply.h"
#include "engine/net/web_service.h"
#include "ranked/hexagon_ranking_manager.h"
#include "ranked/ranking_upload.h"

namespace vrpg {

void HexagonDataProcess::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonDataProcess");
    StartRoutine(LoadWebData());
}

// Suspends until the reply is in, so callers return before the list has been updated.
Routine HexagonDataProcess::LoadWebData() {
    auto request = Web().Get(kRankingListPath);
    co_await WaitForReply(request);
    if (request->failed()) {
        // The client logged why; the scene's rows stand in.
        serverRowCount = 0;
    } else {
        webData = SplitReply(request->text());  // the first row's leading white space goes
        AddUserData();
    }
    if (HexagonRankingManager* ranking = hManager.get()) ranking->RankingCalculation();
}

void HexagonDataProcess::LoadSeverData() { StartRoutine(LoadWebData()); }

void HexagonDataProcess::AddUserData() {
    // A reply of 50 rows over a list of 70 replaces the first 50 and leaves the last 20 alone; a
    // reply of 80 fills all 70 and drops ten.
    const size_t rows = std::min(webData.size(), userData.size());
    if (webData.size() > userData.size())
        Log::Warning("HexagonDataProcess: the ranking reply has " + std::to_string(webData.size()) +
                     " rows, the list holds " + std::to_string(userData.size()) + "; the rest are ignored");
    for (size_t i = 0; i < rows; ++i) TextSplit(webData[i], static_cast<int>(i));
    serverRowCount = static_cast<int>(rows);
}

void HexagonDataProcess::TextSplit(const std::string& txt, int indexNum) {
    if (indexNum < 0 || indexNum >= static_cast<int>(userData.size())) return;
    userData[static_cast<size_t>(indexNum)] = ParseRankingRow(txt, indexNum);
}

// Text that does not parse counts as 0, as it does for the decimal version.
int HexagonDataProcess::StringToInt(std::string_view txt) { return ParseWholeNumber(txt).value_or(0); }

float HexagonDataProcess::StringToFloat(std::string_view txt) { return ParseDecimal(txt).value_or(0.0f); }

}  // namespace vrpg
