/*
 * Fills the class help with texts from the player data object and shows or hides its window. Start
 * finds that object and writes the texts once; the two button handlers only switch the window, so
 * a later change of the bonus fields shows only after another UiUpdateView.
 */
#include "ranked/hexagon_info.h"

#include "content/tables/row_ids.h"
#include "core/scene/scene_links.h"
#include "core/state/data_manager.h"
#include "engine/ui/set_shown.h"
#include "engine/ui/text.h"
#include "facilities/screen_text.h"

namespace vrpg {

namespace {}  // namespace

void hexagonInfo::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "hexagonInfo");
    UiUpdateView();
}

void hexagonInfo::UiUpdateView() {
    SetShown(infoWindow, false);
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    WriteText(pointText[0], p->GetDescription(desc::kWinPoints));
    WriteText(pointText[1], p->GetDescription(desc::kLossPoints));
    WriteText(infoText[0], p->GetDescription(desc::kClassBonusLabel));
    WriteText(infoText[1], p->GetDescription(desc::kClassByRanking));
    const std::string gold = p->GetDescription(desc::kGoldName);
    for (int i = 0; i < kRankingClasses; ++i) {
        const auto k = static_cast<size_t>(i);
        WriteText(classText[k], p->GethaxagonClassName(i));
        // With the default maxima class 0 reads 200% and 100%, and class 9 reads 20% and 10%.
        // Class 10 comes out as 0% for both here, which the two writes after the loop replace.
        WriteText(classGoldText[k], gold + " + " + std::to_string(maxBunusGold - 20 * i) + "%");
        WriteText(classExpText[k], "EXP + " + std::to_string(maxBonusExp - 10 * i) + "%");
    }
    // The lowest class earns a bonus of its own rather than the next step down.
    WriteText(classGoldText[kRankingClasses - 1], gold + " + 10%");
    WriteText(classExpText[kRankingClasses - 1], "EXP + 5%");
}

void hexagonInfo::ButtonEvent_OpenInfoWindow() { SetShown(infoWindow, true); }

void hexagonInfo::ButtonEvent_CloseInfoWindow() { SetShown(infoWindow, false); }

}  // namespace vrpg
