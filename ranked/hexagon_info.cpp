#include "ranked/hexagon_info.h"

#include "core/state/data_manager.h"
#include "engine/ui/text.h"
#include "facilities/screen_text.h"
#include "village/opening/scene_links.h"
#include "village/opening/set_shown.h"

namespace vrpg {

namespace {
constexpr int kWinPoints = 404, kLossPoints = 405, kClassBonus = 403, kClassByRanking = 402;
constexpr int kGold = 453;

}  // namespace

void hexagonInfo::Start() {
    pdata = FindOnTag<PlayerBaseData>(kDataManagerTag, "hexagonInfo");
    UiUpdateView();
}

void hexagonInfo::UiUpdateView() {
    SetShown(infoWindow, false);
    const PlayerBaseData* p = pdata.get();
    if (!p) return;
    WriteText(pointText[0], p->GetDescription(kWinPoints));
    WriteText(pointText[1], p->GetDescription(kLossPoints));
    WriteText(infoText[0], p->GetDescription(kClassBonus));
    WriteText(infoText[1], p->GetDescription(kClassByRanking));
    const std::string gold = p->GetDescription(kGold);
    for (int i = 0; i < kRankingClasses; ++i) {
        const auto k = static_cast<size_t>(i);
        WriteText(classText[k], p->GethaxagonClassName(i));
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
