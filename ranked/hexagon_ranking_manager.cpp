/*
 * Merges the player's current result into the downloaded opponent list, derives place and class
 * from it, and draws the ranking window. RankingCalculation drives the other methods and depends
 * on their order, since the sort changes the row indices and the window reads the class that
 * ClassCheck stores. The list belongs to HexagonDataProcess and is changed in place; the class
 * goes into the shared HexagonBaseData, where the battle's result screen reads it too.
 */
#include "ranked/hexagon_ranking_manager.h"

#include <algorithm>

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/core/log.h"
#include "engine/net/outside_text.h"
#include "engine/net/web_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "facilities/screen_text.h"
#include "ranked/hexagon_data_process.h"
#include "ranked/hexagon_rank_user_data.h"
#include "ranked/ranking_rules.h"
#include "ranked/ranking_upload.h"

namespace vrpg {

namespace {

// Picture `index` of a sprite list; an index outside the list leaves the picture as it is.
void ShowPictureOf(const Ref<Image>& image, const std::vector<std::string>& sprites, int index) {
    Image* i = image.get();
    if (!i) return;
    if (index >= 0 && index < static_cast<int>(sprites.size()))
        i->sprite = sprites[static_cast<size_t>(index)];
}
}  // namespace

// Looks up only what is still missing, so each entry point can call it first, whether or not Start
// has run.
bool HexagonRankingManager::FindPartners() {
    if (!pdata) pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "HexagonRankingManager");
    if (!hdata) hdata = FindOnTag<HexagonBaseData>(kDataManagerTag, "HexagonRankingManager");
    return pdata && hdata;
}

void HexagonRankingManager::Start() { FindPartners(); }

void HexagonRankingManager::RankingCalculation() {
    HexagonDataProcess* list = hData.get();
    // The download may end before this object's first frame.
    if (!list || !FindPartners()) return;
    PlayerBaseData& p = *pdata;
    HexagonBaseData& h = *hdata;
    std::vector<HexagonUserData>& rows = list->userData;
    h.hexagonBattleResultCheck = 0;

    const std::string name = RankingName(p.playerName);
    // The answer is kept as the search mode for the claim below and for the lookup after the sort,
    // so both look for the player in the same way.
    isRankingNameCheck = FindPlayerRow(rows, true, name, 0) >= 0;
    const int claimed = FindPlayerRow(rows, isRankingNameCheck, name, h.hexagonWinPoint);
    if (claimed >= 0) {
        rows[static_cast<size_t>(claimed)] = PlayerRankingRow(p, h);
        // A row the download did not write is not the server's: replacing its id would
        // overwrite a stranger's row.
        if (claimed < list->serverRowCount) {
            // The index is passed on before the sort, because it serves as the row id of the
            // upload; afterwards the same index may hold another user's row.
            StartRoutine(NewRankingDataUpdate(claimed));
        } else {
            Log::Info(
                "HexagonRankingManager: the ranking list did not come from the service; nothing is uploaded");
        }
    }

    SortByPoints(rows);
    // The sort may have moved the claimed row, so the player is looked up again. Index 0 gives
    // ranking 1; when no row is found, ranking and rankingIndex keep their earlier values.
    const int found = FindPlayerRow(rows, isRankingNameCheck, name, h.hexagonWinPoint);
    if (found >= 0) {
        rankingIndex = found;
        ranking = found + 1;
    }
    if (!isRankingNameCheck && !rows.empty()) {
        // The limit is the row at kLastRankedRow, or the final row of a shorter list: with 5 rows,
        // index 4 at the most. Only a player not found by name, with fewer points than that row,
        // loses the place found above. The check for an empty list keeps the subtraction from
        // wrapping around.
        const size_t last = std::min(static_cast<size_t>(kLastRankedRow), rows.size() - 1);
        if (h.hexagonWinPoint < rows[last].userPoint) ranking = kOutsideRanking;
    }
    ClassCheck(ranking);
    RankingDataInput();
}

Routine HexagonRankingManager::NewRankingDataUpdate(int rowId) {
    // Has to come first, as it refills uploadValues, from which the request text is built.
    UpdateDataCheck();
    totalUpdateTxt = RankingRowText(uploadValues);
    auto request = Web().Get(RankingUploadRequest(totalUpdateTxt, rowId));
    co_await WaitForReply(request);  // the reply is not read
}

void HexagonRankingManager::UpdateDataCheck() {
    if (FindPartners()) uploadValues = RankingUploadValues(*pdata, *hdata);
}

void HexagonRankingManager::ClassCheck(int rankingNum) {
    classIndex = RankingClassOf(rankingNum, classIndex);
    // RankingDataInput takes the class from here and not from classIndex, so this must be stored
    // before the window is filled.
    if (hdata) hdata->hexagonClassIndex = classIndex;
}

void HexagonRankingManager::RankingDataInput() {
    if (!FindPartners()) return;
    const PlayerBaseData& p = *pdata;
    const HexagonBaseData& h = *hdata;
    WriteText(windowText[0], p.GetDescription(desc::kRankingLabel));
    WriteText(windowText[1], p.GetDescription(desc::kLevelHeader));
    WriteText(windowText[2], p.GetDescription(desc::kPointsHeader));
    ShowPictureOf(playerequipmetBase, equipmetImages, p.smithy_SelectArmor);
    ShowPictureOf(playerClassBase, classImages, h.hexagonClassIndex);
    WriteText(playerRankingText[0], std::to_string(ranking));
    WriteText(playerRankingText[1], "Lv" + std::to_string(p.currentLevel));
    WriteText(playerRankingText[2], p.GethaxagonClassName(h.hexagonClassIndex));
    WriteText(playerRankingText[3], SafeOutsideName(p.playerName));
    WriteText(playerRankingText[4], std::to_string(h.hexagonWinPoint));

    HexagonDataProcess* list = hData.get();
    GameObject* container = contents.get();
    // The player's own panel is complete by now; an empty list or a missing container only leaves
    // the rows below it untouched.
    if (!list || list->userData.empty() || !container) return;
    Transform* box = &container->transform();
    const std::string name = RankingName(p.playerName);
    // Bounded by both sides: 10 row objects and 7 users fill 7 rows, and the other 3 objects keep
    // what they show.
    const int shown = std::min(box->childCount(), static_cast<int>(list->userData.size()));
    for (int k = 0; k < shown; ++k) {
        GameObject& child = box->GetChild(k)->gameObject();
        const HexagonUserData& row = list->userData[static_cast<size_t>(k)];
        if (auto* view = child.GetComponent<HexagonRankUserData>()) {
            WriteText(view->userTexts[0], "Lv" + std::to_string(row.userLevel));
            WriteText(view->userTexts[1], SafeOutsideName(row.userName));
            WriteText(view->userTexts[2], std::to_string(row.userPoint));
            ShowPictureOf(view->userEquipBaseImage, equipmetImages, row.armorIndex);
        }
        // Name and points must both match, so a namesake with other points stays white. White is
        // written as well, which clears the tint of a row that was the player's in an earlier
        // calculation.
        if (auto* tint = child.GetComponent<Image>())
            tint->color =
                row.userName == name && row.userPoint == h.hexagonWinPoint ? kOwnRowTint : Color::white();
    }
}

}  // namespace vrpg
